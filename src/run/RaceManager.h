#pragma once

#include <memory>

#include "character/FadeData.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "run/BaseGameManager.h"
#include "run/SingleRaceHandleData.h"

class CameraFade;
class RacePlayer;

/// The manager of a race against two recorded ghost runs: the race intro, the recording of the
/// player's inputs on the race clock (the fixed-step clock from the end of the intro), and the finish,
/// which stores the run and hands over to the race result screen. Hits never end a race.
class RaceManager : public BaseGameManager {
public:
    /// The screen fade played at the finish.
    CameraFade* cameraFade = nullptr;
    FadeData finishFadeData;
    /// The two opponents' recordings and their ghost racers.
    std::shared_ptr<SingleRaceHandleData> player1;
    std::shared_ptr<SingleRaceHandleData> player2;
    engine::Ref<RacePlayer> character1;
    engine::Ref<RacePlayer> character2;

    /// The manager in the loaded scenes, or null.
    static RaceManager* Instance();
    /// Registers the first manager and takes the references.
    void Awake() override;
    void OnDestroy() override;

    /// Sets the race sky and ends.
    engine::Routine TopMenu() override;
    /// The race's start sound.
    void StartNewGame() override;
    /// Opens the race result screen, then the interstitial after a race.
    engine::Routine DelayGameOverScreen() override;
    /// Restarts the runners, plays the camera's "BeginRun" and starts the race clock and the running.
    engine::Routine Intro() override;
    /// Nothing: a race survives every hit.
    void HandleCriticalHit() override {}
    /// Nothing.
    void Restart() {}

    RacePlayer* Character1() const { return character1.Get(); }
    RacePlayer* Character2() const { return character2.Get(); }
    /// Registers a ghost and its recording: id 0 as racer 1, any other as racer 2.
    void SetOtherCharacter(RacePlayer* c, std::shared_ptr<SingleRaceHandleData> data, int id);
    /// Forgets both recordings and destroys both ghosts.
    void ClearOtherCharacter();
    /// Records an input of the player on the race clock (only while a race runs).
    void AddHandle(SingleRaceHandleData::Type type);
    /// The player entered the finish line: stores the race once and ends it.
    void HandleFinishRace();
    /// Leaves the race for the top menu and stops its clock; nothing is stored. The leave-the-run
    /// routine of the screen controller (the pause menu's home in a race) calls it.
    void HandleCancelRace();
    /// Whether the finish of the current race was reached.
    bool IsFinished() const { return finished_; }
    /// Whether the race clock runs (from the end of the intro).
    bool IsClockStarted() const { return clockStarted_; }
    /// Races finished since the manager was made: each result is paid once.
    int FinishCount() const { return finishCount_; }

private:
    engine::Routine Finish();
    bool finished_ = false;
    bool clockStarted_ = false;
    int finishCount_ = 0;
};
