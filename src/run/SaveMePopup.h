#pragma once

#include <array>
#include <vector>

#include "engine/core/Routine.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine {
class GameObject;
}  // namespace engine

class SaveMeAnimateClock;
class SaveMe_TryRole;

/// The save-me offer "SaveMePopup": a five-second clock with a revive for keys, by a reward video or
/// by a free revive of the character, or (by the remote setting) the trial-character face.
class SaveMePopup : public UIBaseScreen {
public:
    /// The remote setting "Saveme".
    struct Setting {
        int show = 0;
        int interval = 2;
    };

    /// The clock's length in seconds.
    static constexpr float ANIMATION_DURATION = 5.0f;

    SaveMeAnimateClock* saveMeAnimateClock = nullptr;
    engine::GameObject* WatchVideoBtn = nullptr;
    engine::GameObject* UseKeysBtn = nullptr;
    engine::GameObject* freeBtn = nullptr;
    /// Sideways offset of the video and keys buttons when both show.
    float xOffset = 120.0f;
    /// Seconds left on the clock.
    float timeLeft = 0.0f;
    /// Set while the popup has lost focus: the clock stands still.
    bool pause = false;
    /// The two faces: the trial offer (carrying `SaveMe_TryRole`) and the normal offer; one shows.
    engine::GameObject* TryRolePop = nullptr;
    engine::GameObject* Normal = nullptr;
    /// "show" and "interval" of the remote setting.
    std::array<int, 2> Saveme{0, 2};
    /// The normal offer was declined once in this showing and replaced by the trial offer.
    bool ClickOut = false;

    /// The popup in the loaded scenes, or null.
    static SaveMePopup* Instance();
    void Awake() override;
    void OnDestroy() override;

    /// Reads "Saveme" with its defaults, each value held to a sane range.
    static Setting ReadSetting();
    /// Shows or hides the in-run display's pause button; logs when the display is not cached.
    static void SetPauseButtonVisible(bool visible);

    /// Shows the popup with the face its setting chooses.
    void Show() override;
    /// Back on top: the clock runs again.
    void GainFocus() override;
    /// Covered by another popup: the clock stands still.
    void LooseFocus() override;
    /// The normal face: the clock and the buttons the run allows.
    void NormalShow();
    /// The face after the first decline.
    void ReShow();
    /// The clock routine.
    engine::Routine startClockAnimation();
    float getAnimationDuration() const { return ANIMATION_DURATION; }
    float getAnimationTimeLeft() const { return timeLeft; }
    /// Closes the popup and hands the run to the game over.
    void CloseAndSkip();
    /// A decline by cancel: turns to the other face once (mode 0), else closes and skips the revive.
    void Decline();
    /// Closes the popup (from the screen controller's queue) and stops the clock.
    void Close();

    /// Draws the trial character by the weights and lists the offerable ones (each showing).
    void ChooseTrialCharacter();
    /// The trial face, or null when the popup has none.
    SaveMe_TryRole* tryRole() const;

private:
    /// The save-me screen's model anchor follows the popup's focus.
    void ShowModelAnchor(bool show);
    /// Applies a decline by the setting; true when the popup turned to its other face instead.
    bool DeclineTurnsFace();
    bool TrialOfferPossible() const;
    void ShowTrialFace();
    /// Runs `timeLeft` down through the cancel's first half second on a face without the clock.
    engine::Routine GuardClock();
    void StopGuardClock();
    engine::RoutineHandle clock_;
    engine::RoutineHandle guard_;
    /// Entry indices, each as often as its weight (kept to reuse its storage).
    std::vector<int> drawList_;
};
