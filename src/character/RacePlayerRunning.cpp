/*
 * Drives a ghost with an endless routine: after one frame's wait and a push down, each frame
 * applies gravity, then moves forward, then checks for a jump in the air. Instance keeps the
 * component it found until that one is destroyed.
 */
#include "character/RacePlayerRunning.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/BaseGameManager.h"
#include "run/Game.h"
#include "run/RacePlayer.h"

using namespace engine;

namespace {

Ref<RacePlayerRunning> registered;

const bool registration = [] {
    ComponentRegistry::Register<RacePlayerRunning>("RacePlayerRunning");
    return true;
}();

}  // namespace

RacePlayerRunning* RacePlayerRunning::Instance() {
    if (!registered) registered = Object::FindObjectOfType<RacePlayerRunning>(true);
    return registered.Get();
}

void RacePlayerRunning::Awake() {
    player = GetComponent<RacePlayer>();
    game = Game::Instance();
}

void RacePlayerRunning::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

Routine RacePlayerRunning::Begin() {
    co_await NextFrame();
    // Tried again for a RacePlayer that Awake did not find; without one the routine ends.
    if (player == nullptr) player = GetComponent<RacePlayer>();
    if (player == nullptr) co_return;
    player->lastGroundedY = player->transform()->position().y;
    characterController = player->characterController;
    // Moves down by up to two units, so a ghost placed slightly above the track starts on it.
    if (characterController != nullptr) characterController->Move(Vector3(0.0f, -2.0f, 0.0f));
    for (;;) {
        player->ApplyGravity();
        player->MoveForward();
        player->CheckInAirJump();
        co_await NextFrame();
    }
}

void RacePlayerRunning::HandleCriticalHit(bool isShake) {
    (void)isShake;
    // Game may not have existed yet at Awake.
    if (game == nullptr) game = Game::Instance();
    if (game != nullptr && game->gameManager != nullptr) game->gameManager->HandleCriticalHit();
}
