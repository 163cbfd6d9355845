#pragma once

#include "engine/math/Ray.h"

namespace engine {

/// An axis-aligned box given by its centre and half-size. Containment and intersection include
/// the boundary. `==` is approximate, as for Vector3.
struct Bounds {
    /// Centre of the box.
    Vector3 center;
    /// Half the size along each axis (never negative for a well-formed box).
    Vector3 extents;

    /// An empty box at the origin.
    constexpr Bounds() = default;
    /// The box with the given centre and full size.
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    /// Full size along each axis.
    constexpr Vector3 size() const { return extents * 2.0f; }
    /// Sets the full size, keeping the centre.
    constexpr void SetSize(const Vector3& value) { extents = value * 0.5f; }
    /// The corner with the smallest coordinates.
    constexpr Vector3 min() const { return center - extents; }
    /// Moves the minimal corner, keeping the maximal one.
    constexpr void SetMin(const Vector3& value) { SetMinMax(value, max()); }
    /// The corner with the largest coordinates.
    constexpr Vector3 max() const { return center + extents; }
    /// Moves the maximal corner, keeping the minimal one.
    constexpr void SetMax(const Vector3& value) { SetMinMax(min(), value); }
    /// Sets both corners.
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    /// Whether point is inside or on the box.
    constexpr bool Contains(const Vector3& point) const;
    /// Grows the box to include point.
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    /// Grows the box to include another box.
    constexpr void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }
    /// Grows the size by amount along every axis (half on each side).
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    /// Grows the size by amount per axis (half on each side).
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }
    /// Whether the two boxes overlap or touch.
    constexpr bool Intersects(const Bounds& other) const;
    /// The point of the box nearest to point (point itself when inside).
    constexpr Vector3 ClosestPoint(const Vector3& point) const {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
    /// Squared distance from point to the box (0 inside).
    constexpr float SqrDistance(const Vector3& point) const {
        return (ClosestPoint(point) - point).sqrMagnitude();
    }
    /// Whether the ray meets the box.
    bool IntersectRay(const Ray& ray) const;
    /// Whether the ray meets the box; distance is where it enters, negative when the origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
};

constexpr bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

constexpr bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

/// Approximate equality of centre and extents.
constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
/// Negation of the approximate equality.
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

}  // namespace engine
