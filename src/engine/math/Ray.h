#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A half-line from an origin along a direction. The direction is kept normalised, so it is set
/// through SetDirection rather than as a field.
class Ray {
public:
    /// Where the ray starts.
    Vector3 origin;

    /// A ray from the origin along forward.
    constexpr Ray() = default;
    /// A ray from origin along direction (normalised; a zero direction stays zero).
    Ray(const Vector3& origin, const Vector3& direction) : origin(origin), dir(direction.normalized()) {}

    /// The unit direction (zero only if it was set to zero).
    constexpr const Vector3& direction() const { return dir; }
    /// Sets the direction, normalising it.
    void SetDirection(const Vector3& direction) { dir = direction.normalized(); }
    /// The point `distance` along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin + dir * distance; }

private:
    Vector3 dir = Vector3::forward();
};

}  // namespace engine
