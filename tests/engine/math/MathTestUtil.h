/*
 * Supplies the tolerance checks and vector formatting that the math tests share. The Near
 * overloads for smaller vectors and for colours widen both arguments to Vector4 and hand over to
 * the one overload that compares, so the rule lives in one place. SameRotation judges by angle
 * instead, since two quaternions with different components can describe one rotation. Each check
 * returns an AssertionResult, which lets EXPECT_TRUE print the values when it fails.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine::test {

/// "(x, y, z)" for failure messages.
inline std::string Text(const Vector3& v) {
    // A stream prints six significant digits by default, so two vectors that differ by less can
    // look alike in a failure message.
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

/// "(x, y, z, w)" for failure messages.
inline std::string Text(const Vector4& v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
    return s.str();
}

/// Every component within tolerance; the message shows both vectors.
inline ::testing::AssertionResult Near(const Vector4& actual, const Vector4& expected,
                                       float tolerance = 1e-5f) {
    const Vector4 d = actual - expected;
    // The limit is inclusive and applies to each component separately, not to the length of the
    // difference. A NaN difference compares false and so counts as a failure.
    if (Mathf::Abs(d.x) <= tolerance && Mathf::Abs(d.y) <= tolerance && Mathf::Abs(d.z) <= tolerance &&
        Mathf::Abs(d.w) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text(actual) << " is not near " << Text(expected);
}

/// Every component within tolerance.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                       float tolerance = 1e-5f) {
    // Both sides are widened in the same way, so the added component cannot cause a mismatch.
    return Near(Vector4(actual), Vector4(expected), tolerance);
}

/// Every component within tolerance.
inline ::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected,
                                       float tolerance = 1e-5f) {
    return Near(Vector4(actual), Vector4(expected), tolerance);
}

/// Every channel within tolerance.
inline ::testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance = 1e-5f) {
    // Alpha becomes w, so it is compared like the other channels.
    return Near(Vector4(actual), Vector4(expected), tolerance);
}

/// Both describe the same rotation within `degrees`.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float degrees = 0.01f) {
    // The limit is in degrees, unlike the tolerance of Near, which is in the units of the
    // components.
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= degrees) return ::testing::AssertionSuccess();
    // The components are printed through Vector4 to reuse Text; the angle in front of them is what
    // decided the result.
    return ::testing::AssertionFailure()
           << "rotations differ by " << angle
           << " degrees: " << Text(Vector4(actual.x, actual.y, actual.z, actual.w)) << " vs "
           << Text(Vector4(expected.x, expected.y, expected.z, expected.w));
}

}  // namespace engine::test
