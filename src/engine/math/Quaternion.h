#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A rotation as a unit quaternion, in left-handed axes (x right, y up, z forward): a positive angle
/// turns clockwise seen from the tip of its axis (Euler(0, 90, 0) turns forward to right).
/// Euler angles are degrees applied Z, then X, then Y.
/// `==` compares rotations (|dot| > 1 - 1e-6, so q and -q are equal); `Equals` is exact.
struct Quaternion {
    /// Vector part, x.
    float x = 0.0f;
    /// Vector part, y.
    float y = 0.0f;
    /// Vector part, z.
    float z = 0.0f;
    /// Scalar part.
    float w = 1.0f;

    /// The identity rotation.
    constexpr Quaternion() = default;
    /// A quaternion from its components (not normalised).
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// The rotation that changes nothing.
    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// Euler angles in degrees, each in [0, 360), such that Euler(eulerAngles()) is this rotation;
    /// x stays within [0, 90] or [270, 360), and z is 0 when x is at +-90.
    Vector3 eulerAngles() const;
    /// This quaternion scaled to length 1, or identity when it is (almost) zero.
    Quaternion normalized() const { return Normalize(*this); }
    /// Scales this quaternion to length 1 (identity when it is almost zero).
    void Normalize() { *this = Normalize(*this); }
    /// Sets all components.
    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    /// Exact component-wise equality.
    constexpr bool Equals(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

    /// Rotation by Euler angles in degrees: z about forward, then x about right, then y about up.
    static Quaternion Euler(float x, float y, float z);
    /// Rotation by Euler angles in degrees, as Euler(x, y, z).
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    /// Rotation by angle degrees about axis; identity when axis is zero.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    /// Rotation whose forward is `forward` and whose up is as close to `upwards` as possible;
    /// identity (with a warning) when forward is zero.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    /// The shortest rotation that turns direction `from` into direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    /// Spherical interpolation along the shorter arc, with t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    /// Spherical interpolation along the shorter arc, extrapolating outside [0, 1].
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear interpolation along the shorter arc, with t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear interpolation along the shorter arc, extrapolating outside [0, 1].
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Turns from `from` towards `to` by at most maxDegreesDelta without passing it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    /// The opposite rotation.
    static Quaternion Inverse(const Quaternion& q);
    /// Four-component dot product.
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    /// q scaled to length 1, or identity when it is (almost) zero.
    static Quaternion Normalize(const Quaternion& q);
};

/// Composition: the result rotates by rhs first, then by lhs.
constexpr Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}

/// Rotates a vector (the quaternion is assumed to be of unit length).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v' = v + w t + u x t with t = 2 (u x v): the expanded sandwich product q v q^-1.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

/// Composes in place (the right-hand rotation applies first).
constexpr Quaternion& operator*=(Quaternion& lhs, const Quaternion& rhs) {
    return lhs = lhs * rhs;
}
/// Whether both describe the same rotation (|dot| > 1 - 1e-6).
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Mathf::Abs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f;
}
/// Negation of the rotation equality.
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

}  // namespace engine
