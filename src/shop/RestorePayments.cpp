/*
 * Finds or creates the one component that passes a restore request on to VellSdk.
 */
#include "shop/RestorePayments.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "sdk/VellSdk.h"

namespace {
engine::Ref<RestorePayments> _instance;
}  // namespace

RestorePayments* RestorePayments::Instance() {
    // Searching before creating picks up a component already in the scene whose Start has not run
    // yet.
    if (!_instance) _instance = engine::Object::FindObjectOfType<RestorePayments>(true);
    if (!_instance) {
        engine::GameObject* go = engine::GameObject::Create("RestorePayments");
        _instance = go->AddComponent<RestorePayments>();
        engine::Object::DontDestroyOnLoad(go);
    }
    return _instance.Get();
}

void RestorePayments::Start() {
    // A later component does not take over the role, and it is not destroyed either.
    if (!_instance) _instance = this;
    DontDestroyOnLoad(gameObject());
}

void RestorePayments::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}

void RestorePayments::Restore() {
    VellSdk::Instance().RestorePayments();
}
