#include "run/Game.h"

#include "engine/core/GameObject.h"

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
