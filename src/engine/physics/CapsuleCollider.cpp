/*
 * Turns a capsule given in local space into a world-space segment with a radius. The setters keep
 * radius and height at 0 or more and direction within 0 to 2, which ComputeWorldShape relies on
 * when it indexes its arrays.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

namespace engine {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider")
        .Property("isTrigger", &Collider::SetIsTrigger)
        .Property("center", &CapsuleCollider::SetCenter)
        .Property("radius", &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::SetDirection);
    return true;
}();

}  // namespace

void CapsuleCollider::SetCenter(const Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    radius_ = std::max(0.0f, value);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height_ = std::max(0.0f, value);
    ShapeChanged();
}

// A refused value leaves the old direction in place and does not report a shape change.
void CapsuleCollider::SetDirection(int value) {
    if (value < 0 || value > 2) {
        Debug::LogError("CapsuleCollider direction must be 0, 1 or 2 (on '" + name() + "'), got " +
                        std::to_string(value));
        return;
    }
    direction_ = value;
    ShapeChanged();
}

detail::PhysicsShape CapsuleCollider::ComputeWorldShape() const {
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    const float scales[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    const int d = direction_;
    // The two axes across the capsule share one radius, so the larger scale wins. For direction 1
    // the indices are 2 and 0.
    const float radius = radius_ * std::max(scales[(d + 1) % 3], scales[(d + 2) % 3]);
    // The segment excludes the round ends. With radius 0.5, height 2, direction 1 and scale (1, 3,
    // 2), the radius is 1 and the half length 3 - 1 = 2. When the ends alone exceed the height,
    // the clamp to 0 leaves a sphere.
    const float halfLength = std::max(0.0f, height_ * scales[d] * 0.5f - radius);
    const Vector3 axis = t->rotation() * axes[d];
    const Vector3 c = t->TransformPoint(center_);
    return detail::PhysicsShape::Capsule(c - axis * halfLength, c + axis * halfLength, radius);
}

}  // namespace engine
