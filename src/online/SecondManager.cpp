#include "online/SecondManager.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

namespace Network {

namespace {

engine::Ref<SecondManager> registered;

const bool registeredFields = [] {
    engine::ComponentRegistry::Register<SecondManager>("SecondManager");
    return true;
}();

}  // namespace

SecondManager& SecondManager::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<SecondManager>(true);
    if (!registered) registered = engine::GameObject::Create("SecondManager")->AddComponent<SecondManager>();
    return *registered;
}

void SecondManager::Awake() {
    if (!registered) registered = this;
}

void SecondManager::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

}  // namespace Network
