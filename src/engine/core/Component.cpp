/*
 * Answers a component's questions about its game object, with fallbacks while it has none, and
 * finds the copies that references are redirected to during cloning.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Only the type is taken over: the copy starts without a game object and unlisted in the type
// registry.
Component::Component(const Component& other) : Object(other), type_(other.type_) {}

Component::~Component() {
    detail::TypeRegistry::Remove(this);
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_ && gameObject_->CompareTag(tag);
}

bool Component::ReceiveMessage(std::string_view, const MessageArg&) {
    return false;
}

void Component::RemapReferences(const CloneMap&) {}

Object* CloneMap::Find(Object* original) const {
    for (const auto& [from, to] : pairs_)
        if (from == original) return to;
    return original;
}

}  // namespace engine
