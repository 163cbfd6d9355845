#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"
#include "sdk/RewardAdOffer.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class SaveMePopup;

/// The save-me offer's revive buttons: keys, reward video and the character's free revive.
class SaveMeButton : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    /// The reward id of the save-me video.
    static constexpr int kRewardId = 3;

    /// Shows the key price.
    engine::ui::Text* saveMePrice = nullptr;
    SaveMePopup* saveMePopup = nullptr;

    /// Writes the current price and listens for the revive video.
    void OnEnable() override;
    /// Stops listening for the revive video.
    void OnDisable() override;
    /// Keys button: pays the price, or opens the key offer when the keys do not suffice.
    void OnClick();
    /// A click from the event system: the keys button.
    void OnPointerClick(engine::ui::PointerEventData&) override { OnClick(); }
    /// Video button.
    void WatchVideoOnClick();
    /// Free button: uses one of the run's free revives.
    void OnFreeClick();
    /// The SDK's ad event; a finished save-me video revives.
    void OnFreeReward(int type, int id, const std::string& tag, int eventType);
    /// Revives and raises the price. `keysPaid` is what the player actually paid, reported to the
    /// tasks (0 for free and video revives).
    static void ReviveGameSuc(int keysPaid = 0);
    /// The ad event that reports a finished reward video (VellSdk::AdEventType::RewardAdShowFinished).
    static constexpr int kRewardAdShowFinished = 6;

private:
    // The revive follows only this button's own show, once.
    RewardAdOffer offer_{kRewardId, false};
};
