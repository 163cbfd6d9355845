#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// A 3D vector or point; axes are left-handed: x right, y up, z forward. `==` is approximate
/// (squared distance under 1e-10); `Equals` is exact. Widens implicitly, narrows explicitly.
struct Vector3 {
    /// Right component.
    float x = 0.0f;
    /// Up component.
    float y = 0.0f;
    /// Forward component.
    float z = 0.0f;

    /// The zero vector.
    constexpr Vector3() = default;
    /// A vector from its components.
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    /// A vector on the z = 0 plane.
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}

    /// Drops z; explicit so that no operator silently loses a component.
    explicit constexpr operator Vector2() const { return {x, y}; }
    /// Widens to 4D with w = 0 (defined in Vector4.h).
    constexpr operator Vector4() const;

    /// (0, 0, 0).
    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    /// (1, 1, 1).
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    /// (0, 1, 0).
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    /// (0, -1, 0).
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    /// (-1, 0, 0).
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    /// (1, 0, 0).
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    /// (0, 0, 1).
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    /// (0, 0, -1).
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    /// All components positive infinity.
    static constexpr Vector3 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    /// All components negative infinity.
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    /// Component by index (0 = x, 1 = y, 2 = z); a bad index logs an error and reads 0.
    float operator[](int index) const;
    /// Writable component by index; a bad index logs an error and writes to a scratch value.
    float& operator[](int index);

    /// Length.
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    /// Squared length (cheaper than magnitude).
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// This vector with length 1, or zero when it is too short to normalise.
    Vector3 normalized() const { return Normalize(*this); }
    /// Scales this vector to length 1 (zero when it is too short to normalise).
    void Normalize() { *this = Normalize(*this); }
    /// Sets all components.
    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    /// Exact component-wise equality.
    constexpr bool Equals(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }

    /// Dot product.
    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    /// Cross product (Cross(right, up) = forward).
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Length of v.
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    /// Squared length of v.
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    /// Distance between two points.
    static float Distance(const Vector3& a, const Vector3& b);
    /// Interpolates from a to b with t clamped to [0, 1].
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    /// Interpolates from a to b, extrapolating outside [0, 1].
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Interpolates direction by angle and length linearly, with t clamped to [0, 1].
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    /// Slerp without clamping t.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    /// Moves current towards target by at most maxDistanceDelta without passing it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    /// v projected onto the line along onNormal; zero when onNormal is (almost) zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    /// v with its component along planeNormal removed.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    /// inDirection mirrored about the plane with normal inNormal (a unit vector).
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    /// Unsigned angle between two directions in degrees, in [0, 180]; 0 if either is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    /// Angle from `from` to `to` in degrees, signed by the side of `axis` their cross product lies on.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    /// v shortened to maxLength when longer.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    /// Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    /// Component-wise minimum.
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    /// Component-wise maximum.
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    /// v with length 1, or zero when its length is under 1e-5.
    static Vector3 Normalize(const Vector3& v);
    /// Critically damped approach, as Mathf::SmoothDamp, with maxSpeed limiting the speed's length.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

/// Component-wise sum.
constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
/// Component-wise difference.
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
/// Negation.
constexpr Vector3 operator-(const Vector3& v) {
    return {-v.x, -v.y, -v.z};
}
/// Scaling by a number.
constexpr Vector3 operator*(const Vector3& v, float d) {
    return {v.x * d, v.y * d, v.z * d};
}
/// Scaling by a number.
constexpr Vector3 operator*(float d, const Vector3& v) {
    return {v.x * d, v.y * d, v.z * d};
}
/// Division by a number.
constexpr Vector3 operator/(const Vector3& v, float d) {
    return {v.x / d, v.y / d, v.z / d};
}
/// Adds in place.
constexpr Vector3& operator+=(Vector3& a, const Vector3& b) {
    return a = a + b;
}
/// Subtracts in place.
constexpr Vector3& operator-=(Vector3& a, const Vector3& b) {
    return a = a - b;
}
/// Scales in place.
constexpr Vector3& operator*=(Vector3& v, float d) {
    return v = v * d;
}
/// Divides in place.
constexpr Vector3& operator/=(Vector3& v, float d) {
    return v = v / d;
}
/// Approximate equality: squared distance under 1e-10.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
/// Negation of the approximate equality.
constexpr bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

constexpr Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

constexpr Vector2::operator Vector3() const {
    return {x, y, 0.0f};
}

}  // namespace engine
