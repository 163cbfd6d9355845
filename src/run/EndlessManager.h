#pragma once

#include <string>

#include "character/BasePlayer.h"
#include "core/sound/AudioClipInfo.h"
#include "engine/core/Event.h"
#include "run/BaseGameManager.h"

class Die;
class GameStats;

/// The manager of the endless run: its intro, the two-stumble rule, where a crash goes (the helmet,
/// a tutorial checkpoint or the death state) and the run-length analytics.
class EndlessManager : public BaseGameManager {
public:
    /// The crash cry of a male and of a female runner, set in the scene.
    AudioClipInfo DieMSound;
    AudioClipInfo DieWSound;
    /// Seconds before the runner is moved back to a tutorial checkpoint, and the move's length.
    float backToCheckpointDelayTime = 0.7f;
    float backToCheckpointZoomTime = 1.0f;
    /// Guards against two checkpoint returns at once.
    bool goingBackToCheckpoint = false;
    GameStats* stats = nullptr;
    /// The last critical hit.
    BasePlayer::CriticalHitType hitType = BasePlayer::CriticalHitType::None;
    /// Whether slide-in power-up offers may appear.
    bool isReadyForSlideinPowerups = false;
    /// The death state.
    Die* die = nullptr;
    /// Fired with the run's statistics when a crash ends the run.
    engine::Event<GameStats&> OnGameOver;
    /// Fired when a head start begins.
    engine::Event<> OnHeadstartInput;

    /// The manager in the loaded scenes, or null.
    static EndlessManager* Instance();
    /// Registers the first manager and takes the references.
    void Awake() override;
    /// Stops listening to the runner and forgets the instance.
    void OnDestroy() override;
    /// Ends the menu sky and listens to the runner's stumbles and crashes.
    void StartNewGame() override;
    /// Stops listening to the runner.
    engine::Routine TopMenu() override;
    /// Restarts the track and the runner, plays the camera's start pan, then hands over to running.
    engine::Routine Intro() override;
    /// The end of the run or its rescue.
    void HandleCriticalHit() override;

    bool GoingBackToCheckpoint() const { return goingBackToCheckpoint; }
    /// The runner stumbled; a second stumble within the window becomes a crash.
    void OnStumble(BasePlayer::StumbleType stumbleType, BasePlayer::StumbleHorizontalHit horizontalHit,
                   BasePlayer::StumbleVerticalHit verticalHit, const std::string& colliderName);
    /// The runner reports a run-ending hit.
    void OnCriticalHit(BasePlayer::CriticalHitType type);
    /// Starts the jetpack as a head start unless the runner is dead.
    void Megaheadstart();
    /// Sends the run-length analytics event of the run so far.
    void UM_OnSingleRunDuration();
    /// Sends the run-length analytics event of a tutorial run.
    void UM_OnTutorialSingleRunDuration();
    /// The event names by run length.
    static const char* SingleRunDurationEvent(float seconds);
    static const char* TutorialSingleRunDurationEvent(float seconds);

private:
    /// Moves on when the helmet takes a crash: a stumble's crash still waiting then never comes.
    int absorbedCrashes_ = 0;

    engine::Routine StumbleDeath();
    engine::Routine BackToCheckpoint();
    void Listen(bool on);
};
