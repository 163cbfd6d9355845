#pragma once

#include <cstddef>
#include <functional>

#include "engine/math/Vector2.h"

namespace engine {

/// A 2D vector of ints (grid cells, lanes, pixel sizes). Equality is exact and it hashes.
struct Vector2Int {
    /// Horizontal component.
    int x = 0;
    /// Vertical component.
    int y = 0;

    /// The zero vector.
    constexpr Vector2Int() = default;
    /// A vector from its components.
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    /// Widens to a float vector.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    /// (0, 0).
    static constexpr Vector2Int zero() { return {0, 0}; }
    /// (1, 1).
    static constexpr Vector2Int one() { return {1, 1}; }
    /// (0, 1).
    static constexpr Vector2Int up() { return {0, 1}; }
    /// (0, -1).
    static constexpr Vector2Int down() { return {0, -1}; }
    /// (-1, 0).
    static constexpr Vector2Int left() { return {-1, 0}; }
    /// (1, 0).
    static constexpr Vector2Int right() { return {1, 0}; }

    /// Length.
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    /// Squared length.
    constexpr int sqrMagnitude() const { return x * x + y * y; }

    /// Distance between two points.
    static float Distance(const Vector2Int& a, const Vector2Int& b) {
        return Vector2::Distance(Vector2(a), Vector2(b));
    }
    /// Component-wise minimum.
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    /// Component-wise maximum.
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    /// Component-wise product.
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) {
        return {a.x * b.x, a.y * b.y};
    }
    /// v with each component clamped between min and max.
    static constexpr Vector2Int Clamp(const Vector2Int& v, const Vector2Int& min, const Vector2Int& max) {
        return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y)};
    }
    /// Each component rounded (halves to even).
    static Vector2Int RoundToInt(const Vector2& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }
    /// Each component rounded down.
    static Vector2Int FloorToInt(const Vector2& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    /// Each component rounded up.
    static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
};

/// Component-wise sum.
constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
    return {a.x + b.x, a.y + b.y};
}
/// Component-wise difference.
constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
    return {a.x - b.x, a.y - b.y};
}
/// Negation.
constexpr Vector2Int operator-(const Vector2Int& v) {
    return {-v.x, -v.y};
}
/// Scaling by a number.
constexpr Vector2Int operator*(const Vector2Int& v, int d) {
    return {v.x * d, v.y * d};
}
/// Scaling by a number.
constexpr Vector2Int operator*(int d, const Vector2Int& v) {
    return {v.x * d, v.y * d};
}
/// Component-wise product.
constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
    return {a.x * b.x, a.y * b.y};
}
/// Adds in place.
constexpr Vector2Int& operator+=(Vector2Int& a, const Vector2Int& b) {
    return a = a + b;
}
/// Subtracts in place.
constexpr Vector2Int& operator-=(Vector2Int& a, const Vector2Int& b) {
    return a = a - b;
}
/// Exact equality.
constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) {
    return a.x == b.x && a.y == b.y;
}
/// Exact inequality.
constexpr bool operator!=(const Vector2Int& a, const Vector2Int& b) {
    return !(a == b);
}

}  // namespace engine

/// Hashes a Vector2Int for unordered containers.
template <>
struct std::hash<engine::Vector2Int> {
    /// Mixes both components.
    std::size_t operator()(const engine::Vector2Int& v) const noexcept {
        const std::size_t h = std::hash<int>{}(v.x);
        return h ^ (std::hash<int>{}(v.y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    }
};
