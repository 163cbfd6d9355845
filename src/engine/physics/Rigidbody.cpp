#include "engine/physics/Rigidbody.h"

#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistration.h"

namespace engine {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<Rigidbody>("Rigidbody").Property("isKinematic", &Rigidbody::SetIsKinematic);
    return true;
}();

}  // namespace

// Colliders look up their body again whenever a body appears or goes away.
Rigidbody::Rigidbody() {
    detail::PhysicsWorld::Get().BodiesChanged();
}

Rigidbody::Rigidbody(const Rigidbody& other) : Component(other), isKinematic_(other.isKinematic_) {
    detail::PhysicsWorld::Get().BodiesChanged();
}

Rigidbody::~Rigidbody() {
    detail::PhysicsWorld::Get().BodiesChanged();
}

}  // namespace engine
