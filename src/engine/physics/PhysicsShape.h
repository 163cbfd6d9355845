#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

/// A collider's shape in world space: an oriented box, or a capsule (a segment with a radius; a
/// sphere is a capsule whose segment has no length).
struct PhysicsShape {
    /// The two kinds of shape.
    enum class Kind { Box, Capsule };

    /// Which kind this shape is.
    Kind kind = Kind::Capsule;
    /// The box's centre (for a capsule, the segment's midpoint).
    Vector3 center;
    /// The box's unit axes in world space.
    Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    /// The box's half extents along its axes.
    Vector3 half;
    /// The capsule's segment ends.
    Vector3 a, b;
    /// The capsule's radius.
    float radius = 0.0f;

    /// A box shape.
    static PhysicsShape Box(const Vector3& center, const Vector3 axes[3], const Vector3& half);
    /// A capsule shape (a sphere when a == b).
    static PhysicsShape Capsule(const Vector3& a, const Vector3& b, float radius);

    /// The world axis-aligned box around the shape.
    Bounds Aabb() const;
    /// The same shape moved by `delta`.
    PhysicsShape Translated(const Vector3& delta) const;
};

}  // namespace engine::detail
