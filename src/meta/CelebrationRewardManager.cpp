/*
 * Queues celebration rewards in the profile's pending list, using Uid to tell whether a reward is
 * already there. AddRewardToUnlock refuses incomplete rewards and passes the others to
 * AddToUnlock, which settles the identity and hands the shared pointer to the profile.
 */
#include "meta/CelebrationRewardManager.h"

#include <climits>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "meta/CelebrationReward.h"

void CelebrationRewardManager::AddRewardToUnlock(const std::shared_ptr<CelebrationReward>& reward,
                                                 bool shouldSaveToDisk) {
    if (reward == nullptr || reward->CelebrationRewardOrigin == CelebrationRewardOrigin::Notset ||
        reward->rewardType == CelebrationRewardType::_notset) {
        engine::Debug::LogWarning("RewardManager You can't add a not set rewardAmount to unlock");
    } else {
        AddToUnlock(reward, true);
    }
    (void)shouldSaveToDisk;
    // Reached after a refusal too, so other unsaved profile changes can be written here.
    GameDataInfo::Instance().SaveIfDirty();
}

void CelebrationRewardManager::AddToUnlock(const std::shared_ptr<CelebrationReward>& reward,
                                           bool shouldSaveToDisk) {
    if (reward == nullptr) return;
    GameDataInfo& profile = GameDataInfo::Instance();
    bool pending = false;
    for (const std::shared_ptr<CelebrationReward>& other : profile.pendingRewards()) {
        if (other->Uid == reward->Uid) pending = true;
    }
    if (reward->Uid <= 0 || !pending) {
        // The identity is written into the caller's object. The random offset makes a clash
        // between rewards queued at the same tick unlikely.
        reward->Uid = engine::Clock::Now().Ticks() + engine::Random::Range(0, INT_MAX);
    }
    if (pending) return;
    profile.AddPendingReward(reward);
    if (shouldSaveToDisk) profile.SaveIfDirty();
}
