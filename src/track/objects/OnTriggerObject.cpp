/*
 * Keeps the handler count from going below zero and switches the collider to match it.
 */
#include "track/objects/OnTriggerObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<OnTriggerObject>("OnTriggerObject");
    return true;
}();

}  // namespace

void OnTriggerObject::SetBindingCount(int value) {
    _bindingCount = value < 0 ? 0 : value;
    SetCollider(_bindingCount > 0);
}

void OnTriggerObject::SetCollider(bool enabled) {
    // Looked up on first use, so binding works without any earlier setup call; with no collider
    // only the count changes.
    if (_collider == nullptr) _collider = GetComponent<engine::Collider>();
    if (_collider != nullptr && _collider->enabled() != enabled) _collider->SetEnabled(enabled);
}
