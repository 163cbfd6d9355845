/*
 * Out-of-line maths for the 3D vector: checked indexing, interpolation by arc, projection, angles
 * and smoothing. Near-zero lengths are caught before dividing, by falling back to a zero vector or
 * to linear interpolation. SmoothDamp advances one step per call and carries its state in the
 * caller's currentVelocity.
 */
#include "engine/math/Vector3.h"

#include "engine/core/Debug.h"

namespace engine {

namespace {
// Where writes through a bad index land, so that they corrupt nothing.
thread_local float scratch = 0.0f;

// Below this squared length a direction is treated as zero.
constexpr float kTinySqr = 1e-15f;
}  // namespace

float Vector3::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            Debug::LogError("Vector3: component index out of range");
            return 0.0f;
    }
}

float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            Debug::LogError("Vector3: component index out of range");
            return scratch = 0.0f;
    }
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Direction and length are interpolated separately: the direction turns at a constant rate while
// the length changes linearly. From (1, 0, 0) to (0, 0, 2) at t = 0.5, the direction turns 45
// degrees and the length is 1.5, giving about (1.06, 0, 1.06).
Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);
    const Vector3 fromDir = a / lengthA;
    const Vector3 toDir = b / lengthB;
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    // Rounding can push the dot of two unit vectors slightly past 1, where acos would return NaN.
    const float cosAngle = Mathf::Clamp(Dot(fromDir, toDir), -1.0f, 1.0f);
    // Under about 1.8 degrees apart, the perpendicular part is too small to be accurate, and a
    // normalised straight blend is nearly the same as the arc.
    if (cosAngle > 0.9995f) return LerpUnclamped(fromDir, toDir, t).normalized() * length;

    // Turn within the plane of both directions; opposite directions span no plane, so any
    // perpendicular will do.
    Vector3 ortho = toDir - fromDir * cosAngle;
    if (ortho.sqrMagnitude() < 1e-10f) {
        // The helper axis must not be nearly parallel to fromDir, or the cross product would
        // vanish; up is used once fromDir lies mostly along x.
        ortho = Cross(fromDir, Mathf::Abs(fromDir.x) < 0.9f ? right() : up());
    }
    ortho.Normalize();
    const float angle = std::acos(cosAngle) * t;
    return (fromDir * std::cos(angle) + ortho * std::sin(angle)) * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < kTinySqr) return zero();
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) gives 6 / 4 = 1.5, so (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // With a near-zero normal the projection is zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // atan2 of |cross| and dot stays precise for tiny angles, where acos of the dot does not.
    return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The axis only decides the sign; the size is still the full angle between from and to, not
    // the turn measured around axis.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector3 Vector3::Normalize(const Vector3& v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : zero();
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // When the clamp shortens change, goal is a nearer point on the way to target, which is what
    // limits the speed.
    const Vector3 goal = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    // temp has to be computed from the old velocity before this line overwrites it.
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = goal + (change + temp) * exp;
    // Tested against the real target, not the clamped goal. Clearing the velocity keeps the next
    // step from carrying on past it.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = zero();
    }
    return output;
}

}  // namespace engine
