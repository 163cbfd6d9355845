/*
 * Gathers a mode's shared references at creation and measures its clocks by subtracting stored
 * start times from the current time. The three routines are defaults that end after one frame, for
 * modes to override.
 */
#include "run/BaseGameManager.h"

#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/RacePlayerRendering.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "run/Game.h"
#include "track/TrackController.h"
#include "ui/screens/waypoints/TopMenuAnimations.h"

using namespace engine;

void BaseGameManager::Awake() {
    flagTime = Time::time();
    character = Character::Instance();
    characterCamera = CharacterCamera::Instance();
    TakeCharacterAnimation();
    game = Game::Instance();
    trackController = TrackController::Instance();
    if (topMenu == nullptr) topMenu = TopMenuAnimations::Instance();
}

// Keeps an animation it already has; while the runner has no rendering component the field stays
// null, so a later call can still fill it.
void BaseGameManager::TakeCharacterAnimation() {
    if (characterAnimation != nullptr || character == nullptr) return;
    if (auto* rendering = character->GetComponent<RacePlayerRendering>())
        characterAnimation = rendering->characterAnimation;
}

Routine BaseGameManager::TopMenu() {
    co_await NextFrame();
}

Routine BaseGameManager::DelayGameOverScreen() {
    co_await NextFrame();
}

Routine BaseGameManager::Intro() {
    co_await NextFrame();
}

float BaseGameManager::GetDuration() const {
    return Time::time() - startTime;
}

// Each reading moves the mark: created at 10 s and read at 12 s and 15 s, it returns 2 and then 3.
float BaseGameManager::GetFlagDuration() {
    const float now = Time::time();
    const float d = now - flagTime;
    flagTime = now;
    return d;
}

float BaseGameManager::GetHelmetDuration() const {
    return Time::time() - startHelmetTime;
}

float BaseGameManager::GetFixedDuration() const {
    return Time::fixedTime() - fixedStartTime;
}
