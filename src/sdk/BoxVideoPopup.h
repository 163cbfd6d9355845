#pragma once

#include <string>
#include <vector>

#include "sdk/RewardAdOffer.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class CheckRewardAdOfIconColor;

/// The online reward ("BoxVideoPopup"): free coins after a wait that grows with each claim of the
/// day, and a video that alternates between coins and gems.
class BoxVideoPopup : public UIBaseScreen {
public:
    /// The popup's name.
    static constexpr const char* kName = "BoxVideoPopup";
    /// The video's reward id.
    static constexpr int kRewardId = 8;

    /// The coin amount label and the countdown label.
    engine::ui::Text* label1 = nullptr;
    engine::ui::Text* label2 = nullptr;
    /// The coin and gem video buttons.
    engine::GameObject* video_Coin = nullptr;
    engine::GameObject* video_Gem = nullptr;
    /// The countdown format ({0} hours, {1} minutes, {2} seconds).
    std::string format = "{0:D2}:{1:D2}:{2:D2}";
    /// Coins by today's claim index.
    std::vector<int> freeCoinsNum;
    /// Waits in minutes by today's claim index.
    std::vector<int> freeCoinWaitTime;
    /// The button-state components of the two video buttons.
    CheckRewardAdOfIconColor* coinCheckRewardColor = nullptr;
    CheckRewardAdOfIconColor* gemCheckRewardColor = nullptr;

    /// A new day resets the day's claims.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The countdown, the coin amount and which of the coin button and the countdown shows.
    void Update() override;

    /// Claims the timed coins (ignored while the wait runs).
    void OnClickFreeCoins();
    /// The video.
    void OnFreeViewClick();
    /// Shows the button of the current video kind with its state.
    void RefreshButtons();
    /// The claim index into the arrays.
    int ClaimIndex() const;
    /// The video's offer.
    RewardAdOffer& offer() { return offer_; }

private:
    void OnFreeReward(VellSdk::AdEventType type, int id, const std::string& tag, int adType);
    static engine::ui::Button* ButtonOf(engine::GameObject* go);

    RewardAdOffer offer_{kRewardId, true};
};
