/*
 * Computes a runner's level speed from the time elapsed since internalStartTime and the band held
 * in _speed. OnUpdate refreshes only currentLevelSpeed; currentSpeed is set at the start and, in a
 * race, by SetCurrentSpeedToLevelSpeed. Switches replace the band and move the start mark
 * together, since either one alone would make the speed jump. The two descents store the higher
 * speed as min and the lower as max, so the same upward ramp runs downhill, and Descend waits for
 * its end before calling back. OnUpdate must keep running for that wait to finish.
 */
#include "run/Speed.h"

#include <cmath>
#include <utility>

#include "character/CharacterCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/BaseGameManager.h"
#include "run/Game.h"
#include "run/SaveMeManager.h"
#include "track/TrackController.h"

using namespace engine;

namespace {

// Shared by all runners: the first to wake holds it. After that one is destroyed it stays empty
// until another Speed wakes; runners already awake do not take it over.
Ref<Speed> first;

const bool registered = [] {
    ComponentRegistry::Register<Speed>("Speed").Field("transition", &Speed::transition);
    return true;
}();

}  // namespace

Speed* Speed::instance() {
    return first.Get();
}

void Speed::Awake() {
    if (!first) first = this;
    manager = SpeedManager::Instance();
    if (manager != nullptr) _speed.Reset(manager->normalSpeed);
    dirction = true;
    currentLevelSpeed = currentSpeed = _speed.min;
}

void Speed::OnDestroy() {
    if (first.Get() == this) first = nullptr;
}

float Speed::SetSpeed(float t, bool dir) const {
    return SpeedManager::SetSpeed(t, _speed, dir);
}

void Speed::OnUpdate() {
    TrackController* track = TrackController::Instance();
    if (SaveMeManager::IS_PURCHASE_RUNNING_INGAME ||
        (track != nullptr && track->IsRunningOnTutorialTrack())) {
        // The run clock and the ramp stand still together.
        Game* game = Game::Instance();
        if (game != nullptr && game->gameManager != nullptr)
            game->gameManager->startTime += Time::deltaTime();
        // Moving the mark by the frame's time keeps the elapsed time constant: a mark of 10 at
        // time 40 becomes 10.02 at time 40.02, still 30 seconds into the ramp.
        internalStartTime += Time::deltaTime();
        return;
    }
    currentLevelSpeed = SetSpeed(Time::time() - internalStartTime, dirction);
}

void Speed::Intro() {
    ResetSpeed();
    dirction = true;
    // In a race this minimum lasts only until the next OnUpdate, because ResetSpeed has already
    // put the mark a full ramp back.
    currentLevelSpeed = currentSpeed = SetSpeed(0.0f, true);
    OnSpeedChanged.Invoke(currentLevelSpeed);
}

void Speed::ResetSpeed() {
    if (manager == nullptr) manager = SpeedManager::Instance();  // a manager made after the runner
    Game* game = Game::Instance();
    if (game != nullptr && game->IsInRaceGame()) {
        if (manager != nullptr) _speed.Reset(manager->raceSpeed);
        // A mark one whole ramp in the past makes SetSpeed return the band's maximum.
        internalStartTime = Time::fixedTime() - _speed.rampUpDuration;
    } else {
        if (manager != nullptr) _speed.Reset(manager->normalSpeed);
        internalStartTime = Time::time();
    }
}

void Speed::ResetCurrentLevelSpeed() {
    internalStartTime = Time::time();
}

void Speed::ChangeCurrentSpeed(float timeOffset) {
    internalStartTime -= timeOffset;
}

void Speed::SetCurrentSpeedToLevelSpeed() {
    Game* game = Game::Instance();
    if (game != nullptr && game->IsInRaceGame()) currentSpeed = currentLevelSpeed;
}

void Speed::SwitchKeepingLevel(const SpeedManager::SpeedInfo& band) {
    _speed.Reset(band);
    // Solves the ramp for the time at which it yields the current level. In a band from 110 to 220
    // over 200 seconds, level 165 is halfway, so the mark goes 100 seconds back. A level above max
    // drops to max at the next update; one below min gives a negative time and climbs on from
    // where it is. The band's min and max must differ, as their difference is the divisor.
    internalStartTime = Time::fixedTime() -
                        _speed.rampUpDuration * (currentLevelSpeed - _speed.min) / (_speed.max - _speed.min);
}

void Speed::ActivateSprintSpeed(bool isChar) {
    if (manager == nullptr) return;
    // A level below the sprint band is lifted to its minimum at once; a higher one carries on
    // inside the band.
    if (currentLevelSpeed < manager->sprintSpeed.min) {
        _speed.Reset(manager->sprintSpeed);
        currentLevelSpeed = _speed.min;
        internalStartTime = Time::fixedTime();
    } else {
        SwitchKeepingLevel(manager->sprintSpeed);
    }
    if (!isChar) return;
    if (CharacterCamera* camera = CharacterCamera::Instance())
        camera->SetCameraTransition(CameraFollowMode::SpeedUp, transition, nullptr);
}

void Speed::DeactivateSprintSpeed(std::function<void()> EndCallback, bool ischar) {
    if (manager == nullptr) return;
    const SpeedManager::SpeedInfo& race = manager->raceSpeed;
    _speed.max = race.max;
    _speed.min = manager->sprintSpeed.max;
    // The descent takes a tenth of the time the race band's acceleration would need. With a race
    // band of 110 to 220 over 200 seconds and a sprint maximum of 275, that is 55 / 0.55 * 0.1 =
    // 10 seconds.
    _speed.rampUpDuration =
        std::fabs(race.max - manager->sprintSpeed.max) / SpeedManager::GetAcc(race) * 0.1f;
    internalStartTime = Time::fixedTime();
    if (ischar) {
        if (CharacterCamera* camera = CharacterCamera::Instance())
            camera->SetCameraTransition(CameraFollowMode::SpeedDown, _speed.rampUpDuration, nullptr);
    }
    StartRoutine(Descend(std::move(EndCallback)));
}

void Speed::ActivateHighSpeedInfo(bool ishaloing) {
    (void)ishaloing;
    // Descend compares with whichever band is current, so a descent left running could meet the
    // new, higher maximum and call back early. A stopped descent never makes its callback.
    StopAllRoutines();
    if (manager != nullptr) SwitchKeepingLevel(manager->highSpeed);
}

void Speed::DeactivateHighSpeedInfo(std::function<void()> EndCallback) {
    if (manager == nullptr) return;
    const SpeedManager::SpeedInfo& race = manager->raceSpeed;
    _speed.min = currentLevelSpeed;
    _speed.max = race.max;
    // The last factor shortens the descent for faster starts. From level 300 to a race band of 110
    // to 220 over 200 seconds it takes 80 / 0.55 * 0.5 * 150 / 300, about 36.4 seconds. The level
    // must not be zero.
    _speed.rampUpDuration = std::fabs(race.max - currentLevelSpeed) / SpeedManager::GetAcc(race) * 0.5f *
                            150.0f / currentLevelSpeed;
    internalStartTime = Time::fixedTime();
    StartRoutine(Descend(std::move(EndCallback)));
}

void Speed::ActivateLowSpeedInfo() {
    if (manager != nullptr) SwitchKeepingLevel(manager->lowSpeed);
}

void Speed::DeactivateLowSpeedInfo() {
    if (manager != nullptr) SwitchKeepingLevel(manager->raceSpeed);
}

void Speed::ActivateHalo() {
    if (manager != nullptr) _speed.Reset(manager->raceSpeed);
    internalStartTime = Time::fixedTime();
}

void Speed::DeactivateHalo() {}

Routine Speed::Descend(std::function<void()> EndCallback) {
    // The ramp returns exactly max once its duration has passed, so this comparison does end. A
    // level already at or below max waits for no frame.
    while (currentLevelSpeed > _speed.max)
        co_await NextFrame();
    if (EndCallback) EndCallback();
}
