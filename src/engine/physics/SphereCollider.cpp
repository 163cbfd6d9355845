/*
 * Turns a local centre and radius into the world-space shape physics tests, with each setter
 * reporting the change through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"

namespace engine {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<SphereCollider>("SphereCollider")
        .Property("center", &SphereCollider::SetCenter)
        .Property("radius", &SphereCollider::SetRadius);
    return true;
}();

}  // namespace

void SphereCollider::SetCenter(const Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    // With this argument order a NaN also becomes 0, since the comparison with it is false.
    radius_ = std::max(0.0f, value);
    ShapeChanged();
}

detail::PhysicsShape SphereCollider::ComputeWorldShape() const {
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    // Absolute values keep mirrored objects solid: scale (1, -3, 2) with radius 0.5 gives 1.5.
    const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    const Vector3 c = t->TransformPoint(center_);
    return detail::PhysicsShape::Capsule(c, c, radius_ * scale);
}

}  // namespace engine
