#pragma once

#include "core/util/Variable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include "ui/widgets/SwipeDir.h"

class BaseGameManager;
class CharacterAttachmentCollection;
class CharacterState;

/// The run controller. So far it carries the pause flags, the run flags and events the screens read,
/// the jigsaw limit and the run length; the frame loop, states and modes come with the run controller.
class Game : public engine::Behaviour {
public:
    /// The most jigsaw pieces that may be picked in one run.
    int pickBlockNumSingleRun = 3;
    /// Set by a UI button in the same touch, so that the tap is not also taken as a double tap.
    bool wasButtonClicked = false;
    /// Whether the power-up slide-ins may be offered (the endless mode's flag).
    bool isReadyForSlideinPowerups = false;
    /// The current mode; null between modes.
    BaseGameManager* currentGameManager = nullptr;
    /// Set while the tutorial waits for the player to swipe `tutorialDir`.
    bool tutorialPause = false;
    /// The direction the tutorial waits for.
    SwipeDir tutorialDir = SwipeDir::None;
    /// The runner's current movement state; null between runs.
    CharacterState* characterState = nullptr;
    /// The run's attachments (not owned; the run controller creates them with its scene).
    CharacterAttachmentCollection* attachment = nullptr;
    /// True while a run is in progress.
    Variable<bool> IsInGame{false};
    /// True while the top menu shows.
    Variable<bool> IsInTopMenu{false};

    /// Fired when a run starts and again when its intro ends.
    static engine::Event<> OnGameStarted;
    /// Fired with the new state when the run is paused (true) or resumed (false).
    engine::Event<bool> OnPauseChange;
    /// Fired when the top-menu sequence starts.
    engine::Event<> OnStageMenuSequence;
    /// Set once the run controller has finished its own creation set-up.
    bool awakeDone = false;

    /// The run controller in the loaded scenes, or null when there is none.
    static Game* Instance();
    /// Registers the first run controller created.
    void Awake() override;
    /// The current mode's run length in whole seconds; 0 without a mode.
    int GetRunDuration() const;

    /// Whether the whole controller is frozen (`Pause`).
    bool isPaused() const { return _paused; }
    /// Whether the run is paused by the pause screen or a countdown (`TriggerPause`).
    bool isGamePaused() const { return _gamePaused; }
    /// Freezes or thaws the whole controller.
    void Pause(bool active);
    /// Pauses or resumes the run: the time scale becomes 0 or 1 and `OnPauseChange` fires.
    void TriggerPause(bool pauseGame);
    /// Makes the tutorial wait for a swipe in `dir`.
    void TutorialPause(SwipeDir dir) {
        tutorialPause = true;
        tutorialDir = dir;
    }
    /// Whether the current mode reports the runner dead.
    bool IsDead() const;

private:
    bool _paused = false;
    bool _gamePaused = false;
};
