/*
 * Builds world-space boxes and capsules as plain values and derives their bounds. Both kinds fill
 * center, a and b, so moving a shape shifts the same three points whatever its kind.
 */
#include "engine/physics/PhysicsShape.h"

#include <cmath>

namespace engine::detail {

PhysicsShape PhysicsShape::Box(const Vector3& center, const Vector3 axes[3], const Vector3& half) {
    PhysicsShape s;
    s.kind = Kind::Box;
    s.center = center;
    for (int i = 0; i < 3; ++i)
        s.axis[i] = axes[i];
    s.half = half;
    s.a = s.b = center;
    return s;
}

PhysicsShape PhysicsShape::Capsule(const Vector3& a, const Vector3& b, float radius) {
    PhysicsShape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = radius;
    return s;
}

Bounds PhysicsShape::Aabb() const {
    Bounds out;
    if (kind == Kind::Box) {
        Vector3 e;
        for (int i = 0; i < 3; ++i) {
            // Each box axis adds its absolute share to every world axis: half extents (1, 1, 0)
            // turned 45 degrees about z reach 0.707 + 0.707 = 1.414 along x.
            e.x += std::fabs(axis[i].x) * half[i];
            e.y += std::fabs(axis[i].y) * half[i];
            e.z += std::fabs(axis[i].z) * half[i];
        }
        out.center = center;
        out.extents = e;
        return out;
    }
    const Vector3 r(radius, radius, radius);
    out.SetMinMax(Vector3::Min(a, b) - r, Vector3::Max(a, b) + r);
    return out;
}

PhysicsShape PhysicsShape::Translated(const Vector3& delta) const {
    PhysicsShape s = *this;
    s.center += delta;
    s.a += delta;
    s.b += delta;
    return s;
}

}  // namespace engine::detail
