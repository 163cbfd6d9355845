#include "online/FacebookManger.h"

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/screens/MenuSettings.h"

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
    const std::string page = MenuSettings::Get("facebookPage");
    if (page.empty()) return;
    lastOpenedUrl = page;
    engine::Application::OpenURL(page);
}

}  // namespace Network
