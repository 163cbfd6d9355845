#pragma once

#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/lang/EnumTable.h"
#include "engine/ui/IPointerClickHandler.h"
#include "sdk/RewardAdOffer.h"
#include "sdk/VellSdk.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class SaveMePopup;

/// The save-me offer's revive buttons: keys, reward video and the character's free revive.
class SaveMeButton : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    /// The reward id of the save-me video.
    static constexpr int kRewardId = 3;

    /// Which of the three operations a click on this button runs (the scene's binding).
    enum class Action { Keys = 0, Video = 1, Free = 2 };

    /// Shows the key price.
    engine::ui::Text* saveMePrice = nullptr;
    SaveMePopup* saveMePopup = nullptr;
    /// The operation bound to a click.
    Action onClick = Action::Keys;

    /// Writes the current price; the video button listens for its own finished video.
    void OnEnable() override;
    /// Stops listening.
    void OnDisable() override;
    /// Keys button: pays the price, or opens the key offer when the keys do not suffice.
    void OnClick();
    /// A click from the event system: the bound operation.
    void OnPointerClick(engine::ui::PointerEventData&) override;
    /// Video button.
    void WatchVideoOnClick();
    /// Free button: uses one of the run's free revives.
    void OnFreeClick();
    /// The SDK's ad event; a finished save-me video revives.
    void OnFreeReward(VellSdk::AdEventType type, int id, const std::string& tag, int eventType);
    /// Revives and raises the price. `keysPaid` is what the player actually paid, reported to the
    /// tasks (0 for free and video revives).
    static void ReviveGameSuc(int keysPaid = 0);

private:
    // The video button's revive follows only its own show, once.
    RewardAdOffer offer_{kRewardId, false};
};

/// Names of the click bindings.
template <>
struct engine::EnumTable<SaveMeButton::Action> {
    static constexpr std::pair<SaveMeButton::Action, const char*> entries[] = {
        {SaveMeButton::Action::Keys, "Keys"},
        {SaveMeButton::Action::Video, "Video"},
        {SaveMeButton::Action::Free, "Free"}};
};
