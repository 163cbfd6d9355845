#pragma once

#include "engine/math/Ray.h"

namespace engine {

/// An infinite plane: the points p with Dot(normal, p) + distance = 0. The normal's side is the
/// positive side.
struct Plane {
    /// Unit normal, pointing to the positive side.
    Vector3 normal = Vector3::up();
    /// Signed distance from the origin to the plane along -normal.
    float distance = 0.0f;

    /// The plane y = 0 facing up.
    constexpr Plane() = default;
    /// The plane through inPoint with the given normal (normalised).
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    /// The plane with the given normal (normalised) and distance.
    Plane(const Vector3& inNormal, float d);
    /// The plane through three points; its normal follows Cross(b - a, c - a).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    /// Signed distance from the plane to point (positive on the normal's side).
    constexpr float GetDistanceToPoint(const Vector3& point) const {
        return Vector3::Dot(normal, point) + distance;
    }
    /// Whether point lies strictly on the positive side.
    constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    /// Whether two points lie on the same side.
    constexpr bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    /// The point on the plane nearest to point.
    constexpr Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - normal * GetDistanceToPoint(point);
    }
    /// The same plane facing the other way.
    constexpr Plane flipped() const {
        Plane p;
        p.normal = -normal;
        p.distance = -distance;
        return p;
    }
    /// Where ray meets the plane: true with `enter` set to the distance along the ray when it hits
    /// ahead; false when parallel (enter 0) or when the plane is behind (enter negative).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
