#pragma once

#include <string>

#include "core/catalogue/Characters.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "sdk/RewardAdOffer.h"
#include "sdk/VellSdk.h"

namespace engine {
class Animation;
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class CharacterModel;
class SaveMePopup;

/// The save-me popup's trial face: a locked character on show, revived into for the rest of the run
/// after a reward video (the character trial of the run controller).
class SaveMe_TryRole : public engine::Behaviour {
public:
    /// The reward id of the trial video.
    static constexpr int kRewardId = 27;

    /// The face's text.
    engine::ui::Text* TryLab = nullptr;
    /// The face's entrance (clip "saveme_try") and the try button's attention animation.
    engine::Animation* saveme_try = nullptr;
    engine::Animation* saveBtu = nullptr;
    /// The owning popup.
    SaveMePopup* saveMePopup = nullptr;
    /// The try and close buttons of the face.
    engine::ui::Button* tryButton = nullptr;
    engine::ui::Button* closeButton = nullptr;
    /// The character offered in this showing.
    Characters::CharacterType characterType = Characters::CharacterType::slick;
    /// Position in the rotation of offerable characters (loop mode).
    int cc = -1;
    /// The model on show.
    CharacterModel* Cmodel = nullptr;

    /// Connects the buttons.
    void Awake() override;
    /// Listens for its own finished video.
    void OnEnable() override;
    void OnDisable() override;

    /// Prepares and shows the face.
    void show();
    /// The next position in the rotation of offerable characters, from the first.
    int getLoopTryChar();
    /// The try button: the reward video.
    void OnTry();
    /// The close button: uses up an offer and turns or closes the popup by its mode.
    void OnClose();
    /// The SDK's ad event; the finished trial video revives into the character.
    void OnFreeReward(VellSdk::AdEventType type, int id, const std::string& tag, int eventType);
    /// The revive after the video.
    static void ReviveGameSuc();

private:
    engine::Routine Present();
    engine::Routine Wait(float seconds);
    float PlayOnModel(const char* clip);
    void ClearModels();
    void CloseAndSkip();

    RewardAdOffer offer_{kRewardId, false};
    engine::Ref<engine::GameObject> modelRoot_;
    engine::RoutineHandle presentation_;
};
