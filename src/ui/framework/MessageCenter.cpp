/*
 * Tracks one scene component through a shared reference. Awake sets it, OnDestroy clears it, and
 * both static queries search the scene when it is empty.
 */
#include "ui/framework/MessageCenter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

namespace {

engine::Ref<MessageCenter> current;

}  // namespace

MessageCenter* MessageCenter::Instance() {
    if (!current) {
        engine::Debug::LogWarning("Instance requested before being instantiated");
        current = engine::Object::FindObjectOfType<MessageCenter>(true);
        if (!current) engine::Debug::LogError("MessageCenter not found in the scene.");
    }
    return current.Get();
}

// Does the same search as Instance but without log messages, and it keeps what it finds for later
// calls.
bool MessageCenter::IsInstanced() {
    if (!current) current = engine::Object::FindObjectOfType<MessageCenter>(true);
    return static_cast<bool>(current);
}

void MessageCenter::Awake() {
    current = this;
}

void MessageCenter::OnDestroy() {
    // Compared first so that destroying an older component does not clear a newer one.
    if (current.Get() == this) current = nullptr;
}

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<MessageCenter>("MessageCenter");
    return true;
}();

}  // namespace
