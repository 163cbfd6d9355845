#include "run/Game.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "run/BaseGameManager.h"

engine::Event<> Game::OnGameStarted;

namespace {

engine::Ref<Game> registered;

}  // namespace

Game* Game::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<Game>(true);
    return registered.Get();
}

void Game::Awake() {
    if (!registered) registered = this;
    awakeDone = true;
}

int Game::GetRunDuration() const {
    // The endless and race modes, which keep the run clock, are not part of the controller yet.
    return 0;
}

void Game::Pause(bool active) {
    // The sound is muted here once the sound manager exists.
    _paused = active;
}

void Game::TriggerPause(bool pauseGame) {
    _gamePaused = pauseGame;
    engine::Time::SetTimeScale(pauseGame ? 0.0f : 1.0f);
    OnPauseChange.Invoke(_gamePaused);
}

bool Game::IsDead() const {
    return currentGameManager != nullptr && currentGameManager->IsDead();
}
