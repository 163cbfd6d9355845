#pragma once

#include "engine/math/Mathf.h"

namespace engine {

struct Vector3;
struct Vector4;

/// A 2D vector or point. `==` is approximate (squared distance under 1e-10); `Equals` is exact.
struct Vector2 {
    /// Horizontal component.
    float x = 0.0f;
    /// Vertical component.
    float y = 0.0f;

    /// The zero vector.
    constexpr Vector2() = default;
    /// A vector from its components.
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    /// Widens to 3D with z = 0 (defined in Vector3.h).
    constexpr operator Vector3() const;
    /// Widens to 4D with z = w = 0 (defined in Vector4.h).
    constexpr operator Vector4() const;

    /// (0, 0).
    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    /// (1, 1).
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    /// (0, 1).
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    /// (0, -1).
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    /// (-1, 0).
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    /// (1, 0).
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    /// Both components positive infinity.
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    /// Both components negative infinity.
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    /// Component by index (0 = x, 1 = y); a bad index logs an error and reads 0.
    float operator[](int index) const;
    /// Writable component by index; a bad index logs an error and writes to a scratch value.
    float& operator[](int index);

    /// Length.
    float magnitude() const { return std::sqrt(x * x + y * y); }
    /// Squared length (cheaper than magnitude).
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// This vector with length 1, or zero when it is too short to normalise.
    Vector2 normalized() const { return Normalize(*this); }
    /// Scales this vector to length 1 (zero when it is too short to normalise).
    void Normalize() { *this = Normalize(*this); }
    /// Sets both components.
    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    /// Exact component-wise equality.
    constexpr bool Equals(const Vector2& other) const { return x == other.x && y == other.y; }

    /// Dot product.
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    /// Length of v.
    static float Magnitude(const Vector2& v) { return v.magnitude(); }
    /// Squared length of v.
    static constexpr float SqrMagnitude(const Vector2& v) { return v.sqrMagnitude(); }
    /// Distance between two points.
    static float Distance(const Vector2& a, const Vector2& b);
    /// Interpolates from a to b with t clamped to [0, 1].
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    /// Interpolates from a to b, extrapolating outside [0, 1].
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Moves current towards target by at most maxDistanceDelta without passing it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    /// v shortened to maxLength when longer.
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    /// Component-wise product.
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    /// Component-wise minimum.
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    /// Component-wise maximum.
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    /// v with length 1, or zero when its length is under 1e-5.
    static Vector2 Normalize(const Vector2& v);
    /// Unsigned angle between two directions in degrees, in [0, 180]; 0 if either is zero.
    static float Angle(const Vector2& from, const Vector2& to);
    /// Angle from `from` to `to` in degrees, positive counter-clockwise, in [-180, 180].
    static float SignedAngle(const Vector2& from, const Vector2& to);
    /// inDirection mirrored about the line with normal inNormal (a unit vector).
    static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    /// v turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    /// Critically damped approach, as Mathf::SmoothDamp, with maxSpeed limiting the speed's length.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

/// Component-wise sum.
constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
/// Component-wise difference.
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
/// Negation.
constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
/// Scaling by a number.
constexpr Vector2 operator*(const Vector2& v, float d) {
    return {v.x * d, v.y * d};
}
/// Scaling by a number.
constexpr Vector2 operator*(float d, const Vector2& v) {
    return {v.x * d, v.y * d};
}
/// Component-wise product.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
/// Division by a number.
constexpr Vector2 operator/(const Vector2& v, float d) {
    return {v.x / d, v.y / d};
}
/// Component-wise quotient.
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
/// Adds in place.
constexpr Vector2& operator+=(Vector2& a, const Vector2& b) {
    return a = a + b;
}
/// Subtracts in place.
constexpr Vector2& operator-=(Vector2& a, const Vector2& b) {
    return a = a - b;
}
/// Scales in place.
constexpr Vector2& operator*=(Vector2& v, float d) {
    return v = v * d;
}
/// Divides in place.
constexpr Vector2& operator/=(Vector2& v, float d) {
    return v = v / d;
}
/// Approximate equality: squared distance under 1e-10.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
/// Negation of the approximate equality.
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

constexpr Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

}  // namespace engine
