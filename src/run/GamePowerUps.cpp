#include "character/Flypack.h"
#include "character/SpringJump.h"
#include "character/TraversingCity.h"
#include "run/Game.h"

// The movement power-up states come later; these record what a pickup asked for so a run goes on
// in its current state.

void Game::StartFlypack() {
    if (flypack != nullptr) {
        flypack->headStart = false;
        flypack->powerType = PropType::flypack;
    }
    lastPowerUpRequest = PowerUpRequest::Flypack;
    ++powerUpRequests;
}

void Game::StartSpringJump(bool willShowPickup) {
    if (springJump != nullptr) springJump->willShowPickup = willShowPickup;
    lastPowerUpRequest = PowerUpRequest::SpringJump;
    ++powerUpRequests;
}

void Game::StartSwing(float height, float distance, const engine::AnimationCurve* curve,
                      const std::string& clip, float speed, const engine::AnimationCurve* speedcurve,
                      engine::Transform* sling) {
    (void)height, (void)distance, (void)curve, (void)clip, (void)speed, (void)speedcurve, (void)sling;
    lastPowerUpRequest = PowerUpRequest::Swing;
    ++powerUpRequests;
}

void Game::StartElephantRun() {
    lastPowerUpRequest = PowerUpRequest::ElephantRun;
    ++powerUpRequests;
}

void Game::PickupTransition() {
    lastPowerUpRequest = PowerUpRequest::Transition;
    ++powerUpRequests;
    if (TraversingCity* traversing = TraversingCity::Instance()) ChangeState(traversing);
}
