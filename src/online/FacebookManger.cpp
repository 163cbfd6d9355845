#include "online/FacebookManger.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/scene/ComponentRegistration.h"

namespace Network {

namespace {

engine::Ref<FacebookManger> registered;

const bool registeredFields = [] {
    engine::ComponentRegistry::Register<FacebookManger>("FacebookManger");
    return true;
}();

}  // namespace

FacebookManger& FacebookManger::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<FacebookManger>(true);
    if (!registered)
        registered = engine::GameObject::Create("FacebookManger")->AddComponent<FacebookManger>();
    return *registered;
}

void FacebookManger::Awake() {
    if (!registered) registered = this;
}

void FacebookManger::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

void FacebookManger::URL() {
    const auto settings = engine::Resources::LoadJson("Settings/Menus");
    if (!settings || !settings->is_object() || !settings->contains("facebookPage") ||
        !(*settings)["facebookPage"].is_string()) {
        engine::Debug::LogError("Settings/Menus has no text \"facebookPage\"; the page is not opened");
        return;
    }
    lastOpenedUrl = (*settings)["facebookPage"].get<std::string>();
    // Handing it to the device's browser comes with Application::OpenURL.
    engine::Debug::Log("Opening " + lastOpenedUrl);
}

}  // namespace Network
