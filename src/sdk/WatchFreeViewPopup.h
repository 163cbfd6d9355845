#pragma once

#include <string>

#include "core/util/RandomSource.h"
#include "sdk/RewardAdOffer.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine::ui {
class Button;
}

/// The free-view popup: a watched video pays 800 coins or 2 keys, by an even draw.
class WatchFreeViewPopup : public UIBaseScreen {
public:
    /// The popup's name.
    static constexpr const char* kName = "WatchFreeViewPopup";
    /// The video's reward id.
    static constexpr int kRewardId = 0;

    /// The video button.
    engine::ui::Button* videoButton = nullptr;
    /// The prize draw's own stream (seeded from the clock).
    RandomSource random;

    WatchFreeViewPopup();

    void OnEnable() override;
    void OnDisable() override;
    /// The video.
    void OnFreeViewClick();
    /// The video's offer.
    RewardAdOffer& offer() { return offer_; }

private:
    void OnFreeReward(VellSdk::AdEventType type, int id, const std::string& tag, int adType);

    RewardAdOffer offer_{kRewardId, true};
};
