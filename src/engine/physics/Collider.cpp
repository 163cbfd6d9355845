/*
 * Ties a collider's life to the physics scene: enabling adds it, disabling removes it, and the
 * destructor removes it if it is still listed. While it is in the scene, shape changes also mark
 * it for update. The bounds and single-collider ray cast compute the shape afresh from the
 * transform, so they do not wait for a physics step.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsGeometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistration.h"

namespace engine {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<Collider>("Collider").Property("isTrigger", &Collider::SetIsTrigger);
    return true;
}();

}  // namespace

// The scene bookkeeping keeps its defaults, so a copy is in no scene list until its own OnEnable.
Collider::Collider(const Collider& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), controller_(other.controller_) {}

Collider::~Collider() {
    // Normally OnDisable has run already; this covers a collider freed without it.
    if (activeIndex_ >= 0) detail::PhysicsWorld::Get().Remove(this);
    if (ignoresPairs_) detail::PhysicsWorld::Get().ForgetIgnoredPairs(this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

Bounds Collider::bounds() const {
    return ComputeWorldShape().Aabb();
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    float distance = 0.0f;
    Vector3 normal;
    // Written as a negation so that NaN is rejected along with zero and negative distances.
    if (!(maxDistance > 0.0f)) return false;
    if (!detail::PhysicsGeometry::Raycast(ComputeWorldShape(), ray.origin, ray.direction(), maxDistance,
                                          distance, normal))
        return false;
    hitInfo.collider = const_cast<Collider*>(this);
    hitInfo.distance = distance;
    hitInfo.point = ray.GetPoint(distance);
    hitInfo.normal = normal;
    return true;
}

void Collider::OnEnable() {
    detail::PhysicsWorld::Get().Add(this);
}

void Collider::OnDisable() {
    detail::PhysicsWorld::Get().Remove(this);
}

void Collider::ShapeChanged() {
    // The version rises even while the collider is outside the scene; only a listed collider is
    // also reported to the world.
    ++shapeVersion_;
    if (activeIndex_ >= 0) detail::PhysicsWorld::Get().MarkChanged(this);
}

Transform* RaycastHit::transform() const {
    return collider != nullptr ? collider->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}

}  // namespace engine
