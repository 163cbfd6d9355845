#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Colliders look up their body again whenever a body appears or goes away.
Rigidbody::Rigidbody() { detail::PhysicsWorld::Get().BodiesChanged(); }

Rigidbody::Rigidbody(const Rigidbody& other) : Component(other), isKinematic_(other.isKinematic_) {
    detail::PhysicsWorld::Get().BodiesChanged();
}

Rigidbody::~Rigidbody() { detail::PhysicsWorld::Get().BodiesChanged(); }

}  // namespace engine
