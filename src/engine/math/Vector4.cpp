/*
 * Holds the parts of the 4D vector that do not sit in its header: checked indexing, stepping,
 * projection and normalising. Near-zero lengths are caught before they become divisors, giving the
 * target or zero instead.
 */
#include "engine/math/Vector4.h"

#include "engine/core/Debug.h"

namespace engine {

namespace {
// Where writes through a bad index land, so that they corrupt nothing.
thread_local float scratch = 0.0f;
}  // namespace

float Vector4::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            Debug::LogError("Vector4: component index out of range");
            return 0.0f;
    }
}

float& Vector4::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            Debug::LogError("Vector4: component index out of range");
            // The assignment wipes what an earlier bad write left, so a bad index reads as 0 here
            // too.
            return scratch = 0.0f;
    }
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).magnitude();
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Equal points leave here, before the division by their distance. A negative maxDistanceDelta
    // skips the arrival test, since its square would be positive, and moves away from target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    const float sqrLength = Dot(b, b);
    if (sqrLength < 1e-15f) return zero();
    return b * (Dot(a, b) / sqrLength);
}

Vector4 Vector4::Normalize(const Vector4& v) {
    const float length = v.magnitude();
    // A NaN length fails this comparison and also gives zero.
    return length > 1e-5f ? v / length : zero();
}

}  // namespace engine
