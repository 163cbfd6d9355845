/*
 * Pays rewards into the player's profile. The list version passes each row to GetReward, which
 * scales the amount and picks the balance or stock by kind. Coins and keys are also reported to
 * the statistics service, while the upgrade kinds are only counted up.
 */
#include "meta/RewardsManager.h"

#include "core/profile/GameDataInfo.h"
#include "meta/Reward.h"
#include "online/OlmoCloud.h"

RewardsManager& RewardsManager::Instance() {
    static RewardsManager manager;
    return manager;
}

void RewardsManager::GetRewards(const std::vector<Reward>& rewards, const std::string& statistics,
                                int multiple) {
    for (const Reward& reward : rewards)
        GetReward(reward, statistics, multiple);
}

void RewardsManager::GetReward(const Reward& reward, const std::string& statistics, int multiple) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // The multiplier applies to the amount, not to the number of calls: 50 coins with multiple 2
    // make one grant and one report of 100.
    const int n = reward.number * multiple;
    switch (reward.rewardType) {
        case RewardType::Coins:
            // The setter takes the new balance rather than a difference, so the current amount is
            // read and added first: 300 held and n of 100 give 400.
            profile.SetAmountOfCoins(GameDataInfo::AddSaturated(profile.amountOfCoins(), n));
            // The caller's text ends the event name, so "task" is reported as "get_coins_task";
            // for keys the prefix says gems.
            OlmoCloud::Instance().Statistics("", "", "get_coins_" + statistics, 0, n, nullptr);
            break;
        case RewardType::Keys:
            profile.SetAmountOfKeys(GameDataInfo::AddSaturated(profile.amountOfKeys(), n));
            OlmoCloud::Instance().Statistics("", "", "get_gems_" + statistics, 0, n, nullptr);
            break;
        case RewardType::HeadSprint:
            profile.IncreaseUpgradeAmount(PropType::headsprint, n);
            break;
        case RewardType::ScoreBooster:
            profile.IncreaseUpgradeAmount(PropType::scorebooster, n);
            break;
        case RewardType::SliverBox:
            profile.IncreaseUpgradeAmount(PropType::sliverChest, n);
            break;
        case RewardType::GoldBox:
            profile.IncreaseUpgradeAmount(PropType::goldChest, n);
            break;
        case RewardType::MarathonToken:
            // comes with MarathonSpinManager's tokens (AddTicket): the marathon keeps them.
            break;
        default:
            // Character tokens, jigsaw pieces and collection items are paid by their callers.
            break;
    }
}
