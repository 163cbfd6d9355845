#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"
#include "sdk/RewardAdOffer.h"

namespace engine::ui {
class CanvasGroup;
}

/// The key video button: it shows itself only while a video is ready, and pays `rewardAmount` keys
/// for a watched video.
class FreeViewButton : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    /// The video's reward id.
    static constexpr int kRewardId = 25;

    /// Keys granted.
    int rewardAmount = 2;
    /// The button's alpha and input group.
    engine::ui::CanvasGroup* canvasGroup = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    /// A tap starts the video.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    /// The video's offer.
    RewardAdOffer& offer() { return offer_; }

private:
    void OnFreeReward(VellSdk::AdEventType type, int id, const std::string& tag, int adType);
    void Visible(bool on);

    RewardAdOffer offer_{kRewardId, true};
};
