#include "run/EndlessManager.h"

#include "character/Character.h"
#include "character/Running.h"
#include "engine/core/GameObject.h"
#include "run/Game.h"
#include "track/SpawnUpgradeManager.h"
#include "track/TrackController.h"

using namespace engine;

namespace {

Ref<EndlessManager> registered;

}  // namespace

EndlessManager* EndlessManager::Instance() {
    if (!registered) registered = Object::FindObjectOfType<EndlessManager>(true);
    return registered.Get();
}

void EndlessManager::Awake() {
    if (!registered) registered = this;
    BaseGameManager::Awake();
}

Routine EndlessManager::Intro() {
    isDead = false;
    if (trackController == nullptr) trackController = TrackController::Instance();
    if (character == nullptr) character = Character::Instance();
    SpawnUpgradeManager::Instance().Restart();
    if (trackController != nullptr) {
        trackController->Restart(false);
        trackController->LayTrackPieces(0.0f);
    }
    if (character != nullptr) character->Restart();
    // The camera's start pan is not part of the headless run: the running state takes over at once.
    if (game == nullptr) game = Game::Instance();
    if (game != nullptr && Running::Instance() != nullptr) game->ChangeState(Running::Instance());
    co_return;
}
