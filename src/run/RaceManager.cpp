#include "run/RaceManager.h"

#include "engine/core/GameObject.h"

namespace {

engine::Ref<RaceManager> registered;

}  // namespace

RaceManager* RaceManager::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<RaceManager>(true);
    return registered.Get();
}

void RaceManager::Awake() {
    if (!registered) registered = this;
    BaseGameManager::Awake();
}
