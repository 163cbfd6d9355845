#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A 4D vector (homogeneous points, shader parameters). `==` is approximate (squared distance
/// under 1e-10); `Equals` is exact. Narrowing to Vector3 or Vector2 is explicit.
struct Vector4 {
    /// First component.
    float x = 0.0f;
    /// Second component.
    float y = 0.0f;
    /// Third component.
    float z = 0.0f;
    /// Fourth component.
    float w = 0.0f;

    /// The zero vector.
    constexpr Vector4() = default;
    /// A vector from its components.
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    /// A vector with w = 0.
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
    /// A vector with z = w = 0.
    constexpr Vector4(float x, float y) : x(x), y(y), z(0.0f), w(0.0f) {}

    /// Drops w.
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    /// Drops z and w.
    explicit constexpr operator Vector2() const { return {x, y}; }

    /// (0, 0, 0, 0).
    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    /// (1, 1, 1, 1).
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    /// All components positive infinity.
    static constexpr Vector4 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    /// All components negative infinity.
    static constexpr Vector4 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                Mathf::NegativeInfinity};
    }

    /// Component by index (0..3 = x..w); a bad index logs an error and reads 0.
    float operator[](int index) const;
    /// Writable component by index; a bad index logs an error and writes to a scratch value.
    float& operator[](int index);

    /// Length.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Squared length (cheaper than magnitude).
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    /// This vector with length 1, or zero when it is too short to normalise.
    Vector4 normalized() const { return Normalize(*this); }
    /// Scales this vector to length 1 (zero when it is too short to normalise).
    void Normalize() { *this = Normalize(*this); }
    /// Sets all components.
    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    /// Exact component-wise equality.
    constexpr bool Equals(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

    /// Dot product.
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Length of v.
    static float Magnitude(const Vector4& v) { return v.magnitude(); }
    /// Squared length of v.
    static constexpr float SqrMagnitude(const Vector4& v) { return v.sqrMagnitude(); }
    /// Distance between two points.
    static float Distance(const Vector4& a, const Vector4& b);
    /// Interpolates from a to b with t clamped to [0, 1].
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    /// Interpolates from a to b, extrapolating outside [0, 1].
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    /// Moves current towards target by at most maxDistanceDelta without passing it.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    /// a projected onto the line along b; zero when b is (almost) zero.
    static Vector4 Project(const Vector4& a, const Vector4& b);
    /// Component-wise product.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    /// Component-wise minimum.
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    /// Component-wise maximum.
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    /// v with length 1, or zero when its length is under 1e-5.
    static Vector4 Normalize(const Vector4& v);
};

/// Component-wise sum.
constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
/// Component-wise difference.
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
/// Negation.
constexpr Vector4 operator-(const Vector4& v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
/// Scaling by a number.
constexpr Vector4 operator*(const Vector4& v, float d) {
    return {v.x * d, v.y * d, v.z * d, v.w * d};
}
/// Scaling by a number.
constexpr Vector4 operator*(float d, const Vector4& v) {
    return {v.x * d, v.y * d, v.z * d, v.w * d};
}
/// Division by a number.
constexpr Vector4 operator/(const Vector4& v, float d) {
    return {v.x / d, v.y / d, v.z / d, v.w / d};
}
/// Adds in place.
constexpr Vector4& operator+=(Vector4& a, const Vector4& b) {
    return a = a + b;
}
/// Subtracts in place.
constexpr Vector4& operator-=(Vector4& a, const Vector4& b) {
    return a = a - b;
}
/// Scales in place.
constexpr Vector4& operator*=(Vector4& v, float d) {
    return v = v * d;
}
/// Divides in place.
constexpr Vector4& operator/=(Vector4& v, float d) {
    return v = v / d;
}
/// Approximate equality: squared distance under 1e-10.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
/// Negation of the approximate equality.
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

constexpr Vector2::operator Vector4() const {
    return {x, y, 0.0f, 0.0f};
}
constexpr Vector3::operator Vector4() const {
    return {x, y, z, 0.0f};
}

}  // namespace engine
