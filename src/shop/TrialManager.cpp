#include "shop/TrialManager.h"

#include "engine/core/GameObject.h"

namespace {

engine::Ref<TrialManager> registered;

}  // namespace

TrialManager* TrialManager::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<TrialManager>(true);
    return registered.Get();
}

void TrialManager::Awake() {
    if (!registered) registered = this;
}
