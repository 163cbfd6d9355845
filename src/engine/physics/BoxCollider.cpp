/*
 * Turns a box given in local space into the world-space box used by physics. The setters store a
 * value and then call ShapeChanged, while ComputeWorldShape derives the result afresh from the
 * current transform.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"

namespace engine {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<BoxCollider>("BoxCollider")
        .Property("isTrigger", &Collider::SetIsTrigger)
        .Property("center", &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::SetSize);
    return true;
}();

Vector3 Abs(const Vector3& v) {
    return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}
}  // namespace

void BoxCollider::SetCenter(const Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
    size_ = Abs(value);
    ShapeChanged();
}

// The axes carry rotation alone and the scale goes into the half extents, made positive so that
// mirroring cannot turn them negative. Size (2, 1, 1) under scale (3, 1, -2) gives half extents
// (3, 0.5, 1).
detail::PhysicsShape BoxCollider::ComputeWorldShape() const {
    const Transform* t = transform();
    const Quaternion r = t->rotation();
    const Vector3 axes[3] = {r * Vector3::right(), r * Vector3::up(), r * Vector3::forward()};
    const Vector3 half = Vector3::Scale(Abs(t->lossyScale()), size_) * 0.5f;
    return detail::PhysicsShape::Box(t->TransformPoint(center_), axes, half);
}

}  // namespace engine
