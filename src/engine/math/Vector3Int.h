#pragma once

#include <cstddef>
#include <functional>

#include "engine/math/Vector3.h"

namespace engine {

/// A 3D vector of ints (grid cells). Equality is exact and it hashes.
struct Vector3Int {
    /// Right component.
    int x = 0;
    /// Up component.
    int y = 0;
    /// Forward component.
    int z = 0;

    /// The zero vector.
    constexpr Vector3Int() = default;
    /// A vector from its components.
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}

    /// Widens to a float vector.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    /// (0, 0, 0).
    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    /// (1, 1, 1).
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    /// (0, 1, 0).
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    /// (0, -1, 0).
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    /// (-1, 0, 0).
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    /// (1, 0, 0).
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    /// (0, 0, 1).
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    /// (0, 0, -1).
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    /// Length.
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    /// Squared length.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }

    /// Distance between two points.
    static float Distance(const Vector3Int& a, const Vector3Int& b) {
        return Vector3::Distance(Vector3(a), Vector3(b));
    }
    /// Component-wise minimum.
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    /// Component-wise maximum.
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    /// Component-wise product.
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    /// v with each component clamped between min and max.
    static constexpr Vector3Int Clamp(const Vector3Int& v, const Vector3Int& min, const Vector3Int& max) {
        return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y),
                Mathf::Clamp(v.z, min.z, max.z)};
    }
    /// Each component rounded (halves to even).
    static Vector3Int RoundToInt(const Vector3& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    /// Each component rounded down.
    static Vector3Int FloorToInt(const Vector3& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    /// Each component rounded up.
    static Vector3Int CeilToInt(const Vector3& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
};

/// Component-wise sum.
constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
/// Component-wise difference.
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
/// Negation.
constexpr Vector3Int operator-(const Vector3Int& v) {
    return {-v.x, -v.y, -v.z};
}
/// Scaling by a number.
constexpr Vector3Int operator*(const Vector3Int& v, int d) {
    return {v.x * d, v.y * d, v.z * d};
}
/// Scaling by a number.
constexpr Vector3Int operator*(int d, const Vector3Int& v) {
    return {v.x * d, v.y * d, v.z * d};
}
/// Adds in place.
constexpr Vector3Int& operator+=(Vector3Int& a, const Vector3Int& b) {
    return a = a + b;
}
/// Subtracts in place.
constexpr Vector3Int& operator-=(Vector3Int& a, const Vector3Int& b) {
    return a = a - b;
}
/// Exact equality.
constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
/// Exact inequality.
constexpr bool operator!=(const Vector3Int& a, const Vector3Int& b) {
    return !(a == b);
}

}  // namespace engine

/// Hashes a Vector3Int for unordered containers.
template <>
struct std::hash<engine::Vector3Int> {
    /// Mixes the three components.
    std::size_t operator()(const engine::Vector3Int& v) const noexcept {
        std::size_t h = std::hash<int>{}(v.x);
        h ^= std::hash<int>{}(v.y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h ^= std::hash<int>{}(v.z) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h;
    }
};
