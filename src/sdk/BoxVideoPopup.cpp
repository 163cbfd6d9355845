/*
 * Runs a reward popup with two separate offers: coins claimed by hand after a countdown, and a
 * rewarded video whose prize switches after each payout. The countdown, the claim counter and the
 * two video flags are kept in GameDataInfo, so progress does not depend on this popup object.
 * Update redraws the timed part, while RefreshButtons redraws the video part on enabling and after
 * a reward. A video click only sends a request; the prize is paid later, when OnFreeReward hears
 * that the ad has finished.
 */
#include "sdk/BoxVideoPopup.h"

#include <algorithm>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/lang/Format.h"
#include "engine/lang/TimeSpan.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/FreeRewardManager.h"
#include "meta/TasksManager.h"
#include "online/OlmoCloud.h"
#include "sdk/CheckRewardAdOfIconColor.h"
#include "sdk/VellSdk.h"

namespace {

// The lambda runs during static initialisation, and the constant exists only to trigger it.
const bool registration = [] {
    engine::ComponentRegistry::Register<BoxVideoPopup>("BoxVideoPopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("label1", &BoxVideoPopup::label1)
        .Field("label2", &BoxVideoPopup::label2)
        .Field("video_Coin", &BoxVideoPopup::video_Coin)
        .Field("video_Gem", &BoxVideoPopup::video_Gem)
        .Field("format", &BoxVideoPopup::format)
        .Field("freeCoinsNum", &BoxVideoPopup::freeCoinsNum)
        .Field("freeCoinWaitTime", &BoxVideoPopup::freeCoinWaitTime)
        .Field("coinCheckRewardColor", &BoxVideoPopup::coinCheckRewardColor)
        .Field("gemCheckRewardColor", &BoxVideoPopup::gemCheckRewardColor);
    return true;
}();

engine::GameObject* ParentOf(const engine::ui::Text* label) {
    if (label == nullptr || label->transform()->parent() == nullptr) return nullptr;
    return label->transform()->parent()->gameObject();
}

// Clamps the index to the array: {10, 20, 30} gives 30 at index 7 and 10 at index -1. An empty
// array gives 0.
int At(const std::vector<int>& values, int index) {
    if (values.empty()) return 0;
    return values[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(values.size()) - 1))];
}

}  // namespace

engine::ui::Button* BoxVideoPopup::ButtonOf(engine::GameObject* go) {
    return go != nullptr ? go->GetComponent<engine::ui::Button>() : nullptr;
}

void BoxVideoPopup::Awake() {
    GameDataInfo& profile = GameDataInfo::Instance();
    const engine::DateTime today = engine::Clock::Today();
    // Only calendar dates are compared: a stored time from today keeps the counter, and one from a
    // different day clears it.
    if (profile.IsTodyBoxVideo().Date() != today) {
        profile.SetTodyNumClickFreeCoins(0);
        profile.SetIsTodyBoxVideo(today);
    }
}

void BoxVideoPopup::OnEnable() {
    offer_.Enable([this](VellSdk::AdEventType type, int id, const std::string& tag, int adType) {
        OnFreeReward(type, id, tag, adType);
    });
    for (engine::GameObject* video : {video_Coin, video_Gem}) {
        if (engine::ui::Button* button = ButtonOf(video)) {
            // Removing before adding keeps a single registration, so one click does not send two
            // requests. Both video buttons can share the handler because the prize kind is read
            // from the profile at payout.
            button->onClick.Remove(this, &BoxVideoPopup::OnFreeViewClick);
            button->onClick.Add(this, &BoxVideoPopup::OnFreeViewClick);
        }
    }
    // The coin button has no field of its own: it is the Button on the parent of label1. Moving
    // that label in the hierarchy would break both this click and the switching in Update.
    if (engine::ui::Button* coins = ButtonOf(ParentOf(label1))) {
        coins->onClick.Remove(this, &BoxVideoPopup::OnClickFreeCoins);
        coins->onClick.Add(this, &BoxVideoPopup::OnClickFreeCoins);
    }
    RefreshButtons();
}

void BoxVideoPopup::OnDisable() {
    offer_.Disable();
    for (engine::GameObject* video : {video_Coin, video_Gem})
        if (engine::ui::Button* button = ButtonOf(video))
            button->onClick.Remove(this, &BoxVideoPopup::OnFreeViewClick);
    if (engine::ui::Button* coins = ButtonOf(ParentOf(label1)))
        coins->onClick.Remove(this, &BoxVideoPopup::OnClickFreeCoins);
}

int BoxVideoPopup::ClaimIndex() const {
    // The arrays are content: an index past them takes their last entry.
    const int count = static_cast<int>(std::min(freeCoinsNum.size(), freeCoinWaitTime.size()));
    // The shorter array sets the limit, so the index fits both: with 5 amounts, 4 waits and a
    // counter of 4 the result is 3.
    return std::clamp(GameDataInfo::Instance().TodyNumClickFreeCoins(), 0, std::max(count - 1, 0));
}

void BoxVideoPopup::Update() {
    const GameDataInfo& profile = GameDataInfo::Instance();
    const engine::TimeSpan wait = profile.StartBoxVideoTime();
    if (label2 != nullptr)
        label2->SetText(engine::Format(format, wait.Hours(), wait.Minutes(), wait.Seconds()));
    if (label1 != nullptr) label1->SetText(std::to_string(At(freeCoinsNum, ClaimIndex())));
    const bool waiting = wait.Ticks() > 0;
    if (engine::GameObject* coinButton = ParentOf(label1)) coinButton->SetActive(!waiting);
    if (engine::GameObject* countdown = ParentOf(label2)) countdown->SetActive(waiting);
}

void BoxVideoPopup::OnClickFreeCoins() {
    GameDataInfo& profile = GameDataInfo::Instance();
    // Update hides the button only on its next pass, so a second click before that has to be
    // stopped here.
    if (profile.StartBoxVideoTime().Ticks() > 0) {
        engine::Debug::Log("BoxVideoPopup: the free coins are still waiting; the claim is ignored");
        return;
    }
    if (freeCoinsNum.empty() || freeCoinWaitTime.empty()) {
        engine::Debug::LogError("BoxVideoPopup: no free-coin amounts or waits");
        return;
    }
    // Taken before the counter moves, so that the wait and the coins belong to the same claim.
    const int index = ClaimIndex();
    TasksManager::Instance().PlayerDidSideMission(TaskTarget::GetLineReward, 1);
    profile.StartBoxVideo(At(freeCoinWaitTime, index));
    FreeRewardManager::Instance().SetFreeRewardType(
        RewardType::Coins, At(freeCoinsNum, index), "from_online_reward",
        [] {
            // Nothing is captured, so the callback fetches the profile itself and does not need
            // this popup to exist.
            GameDataInfo& p = GameDataInfo::Instance();
            p.SetAmountOfClickDayFreeCoins(p.AmountOfClickDayFreeCoins() + 1);
        },
        false);
    // The counter stops at 4: a value of 3 still passes and becomes 4, after which further claims
    // that day reuse the same entry.
    if (profile.TodyNumClickFreeCoins() <= 3)
        profile.SetTodyNumClickFreeCoins(profile.TodyNumClickFreeCoins() + 1);
}

void BoxVideoPopup::OnFreeViewClick() {
    offer_.Request("click_video_online_reward");
}

void BoxVideoPopup::RefreshButtons() {
    GameDataInfo& profile = GameDataInfo::Instance();
    const bool coin = profile.boxVideoCoin();
    // Coins win if both flags are set; with neither set, both buttons are hidden.
    const bool gem = !coin && profile.boxVideoGem();
    if (video_Coin != nullptr) video_Coin->SetActive(coin);
    if (video_Gem != nullptr) video_Gem->SetActive(gem);
    const bool ready =
        VellSdk::Instance().HasRewardAd(GameDataInfo::videoTag) && profile.DayFreeVideoGetCoinAmount() > 0;
    if (coin && coinCheckRewardColor != nullptr) coinCheckRewardColor->Refresh(ready);
    if (gem && gemCheckRewardColor != nullptr) gemCheckRewardColor->Refresh(ready);
}

void BoxVideoPopup::OnFreeReward(VellSdk::AdEventType type, int id, const std::string&, int) {
    if (type != VellSdk::AdEventType::RewardAdShowFinished || id != kRewardId) return;
    OlmoCloud::Instance().Statistics("", "", "show_video_online_reward", 0, 0, nullptr);
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetDayFreeVideoGetCoinAmount(profile.DayFreeVideoGetCoinAmount() - 1);
    RewardType kind = RewardType::Coins;
    int amount = 0;
    // The flags flip as the prize is chosen: the coin flag pays 500 coins and sets the gem flag,
    // so the next video pays 3 keys and switches back. With neither flag set the amount stays 0
    // and no reward is given.
    if (profile.boxVideoCoin()) {
        profile.SetBoxVideoCoin(false);
        profile.SetBoxVideoGem(true);
        amount = 500;
    } else if (profile.boxVideoGem()) {
        profile.SetBoxVideoGem(false);
        profile.SetBoxVideoCoin(true);
        kind = RewardType::Keys;
        amount = 3;
    }
    // Comes after the flip and the lowered daily count, so the button shown is the one for the
    // next video.
    RefreshButtons();
    if (amount > 0)
        FreeRewardManager::Instance().SetFreeRewardType(kind, amount, "from_online_reward_video", nullptr,
                                                        false);
}
