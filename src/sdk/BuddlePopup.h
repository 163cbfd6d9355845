#pragma once

#include <string>

#include "sdk/RewardAdOffer.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine::ui {
class Button;
}

class CheckRewardAdOfIconColor;

/// The bubble's popup ("BubblePopup"): a watched video pays 3 keys and starts the gift cooldown.
class BuddlePopup : public UIBaseScreen {
public:
    /// The popup's name.
    static constexpr const char* kName = "BubblePopup";
    /// The video's reward id.
    static constexpr int kRewardId = 24;

    /// The video button.
    engine::ui::Button* videoButton = nullptr;
    /// The video button's state.
    CheckRewardAdOfIconColor* checkRewardColor = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    /// The video.
    void OnButtonClick();
    /// The video's offer.
    RewardAdOffer& offer() { return offer_; }

private:
    void OnFreeReward(VellSdk::AdEventType type, int id, const std::string& tag, int adType);

    RewardAdOffer offer_{kRewardId, true};
};
