/*
 * Finds the listener component of an object or adds one, so repeated calls share a single
 * listener; a null object gives null.
 */
#include "ui/framework/UIEventListener.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<UIEventListener>("UIEventListener");
    return true;
}();
}  // namespace

UIEventListener* UIEventListener::Get(engine::GameObject* go) {
    if (go == nullptr) return nullptr;
    UIEventListener* listener = go->GetComponent<UIEventListener>();
    return listener != nullptr ? listener : go->AddComponent<UIEventListener>();
}
