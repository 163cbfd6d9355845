/*
 * Out-of-line maths for the 2D vector: checked indexing, stepping towards a point, length limits,
 * angles and smoothing. Length limits go through Normalize, whose cutoff turns very short vectors
 * into zero instead of dividing by a tiny length. SmoothDamp keeps its state in the caller's
 * currentVelocity, so the same variable must be passed on every step of one motion.
 */
#include "engine/math/Vector2.h"

#include "engine/core/Debug.h"

namespace engine {

namespace {
// Where writes through a bad index land, so that they corrupt nothing.
thread_local float scratch = 0.0f;
}  // namespace

float Vector2::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            Debug::LogError("Vector2: component index out of range");
            return 0.0f;
    }
}

float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            Debug::LogError("Vector2: component index out of range");
            // Resetting on each bad access makes a read through this overload give 0 too, whatever
            // an earlier bad write left behind.
            return scratch = 0.0f;
    }
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // The zero test also prevents a division by zero below. A negative maxDistanceDelta skips the
    // arrival test and moves away from target. From (0, 0) to (3, 4) with a step of 2, 25 > 4, so
    // the result is (1.2, 1.6).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::Normalize(const Vector2& v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : zero();
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    // atan2 of |cross| and dot stays precise for tiny angles, where acos of the dot does not.
    const float cross = from.x * to.y - from.y * to.x;
    return std::atan2(Mathf::Abs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp: x = 1 gives 1 / 2.715, about 0.368.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector2 goal = current - change;
    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector2 output = goal + (change + temp) * exp;
    // A positive dot means output has gone beyond target as seen from current, so it stops there.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = zero();
    }
    return output;
}

}  // namespace engine
