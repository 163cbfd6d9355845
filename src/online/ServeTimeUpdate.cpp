#include "online/ServeTimeUpdate.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

namespace Network {

namespace {

engine::Ref<ServeTimeUpdate> registered;

const bool registeredFields = [] {
    engine::ComponentRegistry::Register<ServeTimeUpdate>("ServeTimeUpdate");
    return true;
}();

}  // namespace

ServeTimeUpdate& ServeTimeUpdate::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<ServeTimeUpdate>(true);
    if (!registered)
        registered = engine::GameObject::Create("ServeTimeUpdate")->AddComponent<ServeTimeUpdate>();
    return *registered;
}

void ServeTimeUpdate::Awake() {
    if (!registered) registered = this;
}

void ServeTimeUpdate::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

engine::DateTime ServeTimeUpdate::ServerDateTime() const {
    return engine::DateTime::FromUnixSeconds(_serverTime) + (engine::Clock::UtcNow() - _utcServerTime);
}

}  // namespace Network
