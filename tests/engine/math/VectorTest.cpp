/*
 * Checks the float and integer vector types: which conversions are implicit, how close two vectors
 * must be to count as equal, and the geometry built on them. Static asserts settle the conversions
 * and two constexpr results at compile time. At run time Near is used where rounding may creep in
 * and Equals where the result must match exactly. The tests stand alone, but the bad-index test
 * switches Debug's shared log settings and has to put them back.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <unordered_set>

#include "MathTestUtil.h"
#include "engine/core/Debug.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

using namespace engine;
using engine::test::Near;

namespace {

// Widening is implicit; dropping components must be spelled out.
static_assert(std::is_convertible_v<Vector2, Vector3> && std::is_convertible_v<Vector3, Vector4>);
// is_convertible looks at implicit conversion only, so the explicit casts used in the tests below
// stay allowed.
static_assert(!std::is_convertible_v<Vector3, Vector2> && !std::is_convertible_v<Vector4, Vector3>);
// The operand order matters: right x up gives forward, and swapping the two would give back.
static_assert(Vector3::Cross(Vector3::right(), Vector3::up()).Equals(Vector3::forward()));
static_assert(Vector2::Perpendicular(Vector2::right()).Equals(Vector2::up()));

TEST(Vector, ConversionsKeepOrZeroComponents) {
    const Vector3 widened = Vector2(1, 2);
    EXPECT_TRUE(widened.Equals(Vector3(1, 2, 0)));
    EXPECT_TRUE(Vector2(Vector3(1, 2, 3)).Equals(Vector2(1, 2)));
    EXPECT_TRUE(Vector3(Vector4(1, 2, 3, 4)).Equals(Vector3(1, 2, 3)));
    const Vector4 fromV3 = Vector3(1, 2, 3);
    EXPECT_TRUE(fromV3.Equals(Vector4(1, 2, 3, 0)));
    // A mixed sum widens: z comes from the 3D operand.
    EXPECT_TRUE((Vector2(1, 1) + Vector3(1, 1, 5)).Equals(Vector3(2, 2, 5)));
    const Vector2 fromInt = Vector2Int(3, -4);
    EXPECT_TRUE(fromInt.Equals(Vector2(3, -4)));
}

// The tolerance of == lies between the offsets tried here: 5e-6 on two axes, about 7.1e-6 long,
// still counts as equal, while 2e-5 does not. Equals sees even the smaller offset, since floats
// just above 1 are about 1.2e-7 apart.
TEST(Vector, EqualityIsApproximateAndEqualsIsExact) {
    const Vector3 a(1, 2, 3);
    const Vector3 nearA = a + Vector3(5e-6f, 0, 0);
    const Vector3 farA = a + Vector3(2e-5f, 0, 0);
    EXPECT_TRUE(a == nearA);
    EXPECT_FALSE(a.Equals(nearA));
    EXPECT_TRUE(a != farA);
    EXPECT_TRUE(Vector2(0, 0) == Vector2(5e-6f, 5e-6f));
    EXPECT_TRUE(Vector4(1, 1, 1, 1) != Vector4(1, 1, 1, 1.0001f));
}

TEST(Vector, LengthsAndNormalisation) {
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7.0f);
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).sqrMagnitude(), 49.0f);
    EXPECT_FLOAT_EQ(Vector2(3, 4).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
    EXPECT_TRUE(Near(Vector3(0, 0, 5).normalized(), Vector3::forward()));
    EXPECT_TRUE(Vector3(0, 9e-6f, 0).normalized().Equals(Vector3::zero()));  // too short to normalise
    // Just above the cutoff, so this tiny vector is still scaled up to length 1.
    EXPECT_TRUE(Near(Vector3(0, 2e-5f, 0).normalized(), Vector3::up()));
    Vector2 v(0, -3);
    v.Normalize();
    EXPECT_TRUE(Near(v, Vector2::down()));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2), Vector3(0, 2, 0)));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0)));
}

TEST(Vector, AnglesInDegrees) {
    struct Case {
        Vector3 from, to;
        float angle, signedAboutUp;
    } cases[] = {
        {Vector3::forward(), Vector3::right(), 90, 90},  // turning right is positive about up
        {Vector3::forward(), Vector3::left(), 90, -90}, {Vector3::forward(), Vector3::back(), 180, 180},
        {Vector3::forward(), Vector3(1, 0, 1), 45, 45}, {Vector3::forward(), Vector3::forward() * 3, 0, 0},
        {Vector3::zero(), Vector3::right(), 0, 0},
    };
    // The zero vector has no direction, and both functions must answer 0 for it, not NaN. For
    // opposite vectors the signed angle comes out as +180.
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f) << test::Text(c.to);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up()), c.signedAboutUp, 1e-4f)
            << test::Text(c.to);
    }
    // atan2 keeps small angles precise where acos(dot) would round to 0.
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3(0.0001f, 0, 1)), 0.0001f * Mathf::Rad2Deg, 1e-6f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
}

TEST(Vector, ProjectionsAndReflection) {
    const Vector3 v(3, 4, 5);
    // The axis need not have unit length: the dot product 8 over the squared length 4 gives 2, and
    // 2 * (0, 2, 0) is (0, 4, 0).
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0)));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(3, 0, 5)));
    // A zero axis has squared length 0, so it needs its own answer in place of a division by zero.
    EXPECT_TRUE(Vector3::Project(v, Vector3::zero()).Equals(Vector3::zero()));
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0)));
    EXPECT_TRUE(Near(Vector2::Reflect(Vector2(1, -1), Vector2::up()), Vector2(1, 1)));
    EXPECT_TRUE(Near(Vector4::Project(Vector4(1, 2, 3, 4), Vector4(0, 0, 0, 2)), Vector4(0, 0, 0, 4)));
}

TEST(Vector, Interpolation) {
    const Vector3 a(0, 0, 0), b(10, -10, 4);
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.5f), Vector3(5, -5, 2)));
    // Lerp clamps 3 to 1 and ends at b, while LerpUnclamped follows -1 backwards past a.
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 3.0f), b));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, -1.0f), -b));
    // b is about 14.7 long, so a step of 3 stops on the way. A step of 100 would overshoot and
    // must land on b exactly, so that repeated calls come to rest.
    EXPECT_TRUE(Near(Vector3::MoveTowards(a, b, 3.0f), b.normalized() * 3.0f));
    EXPECT_TRUE(Vector3::MoveTowards(a, b, 100.0f).Equals(b));
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2(0, 0), Vector2(0, 10), 4), Vector2(0, 4)));
    // Slerp turns the direction and interpolates the length.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f),
                     Vector3(1, 0, 1).normalized() * 2.0f));
    // Opposite directions fix no single plane to turn in, so only the length and the right angle
    // can be checked.
    const Vector3 half = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);  // any perpendicular
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::forward()), 0.0f, 1e-5f);
    EXPECT_TRUE(Near(Vector3::Min(Vector3(1, 5, -2), Vector3(3, 2, -1)), Vector3(1, 2, -2)));
    EXPECT_TRUE(Near(Vector3::Max(Vector3(1, 5, -2), Vector3(3, 2, -1)), Vector3(3, 5, -1)));
    EXPECT_TRUE(Near(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 0, -1)), Vector3(2, 0, -3)));
}

TEST(Vector, SmoothDampMatchesTheScalarOnOneAxis) {
    // SmoothDamp updates the velocity it is given, so the same variable has to be passed in on
    // each frame. Both versions start at rest and must agree on every frame, not only at the end.
    Vector3 velocity;
    float scalarVelocity = 0.0f;
    Vector3 position(0, 0, 0);
    float scalar = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        position =
            Vector3::SmoothDamp(position, Vector3(0, 0, 10), velocity, 0.4f, Mathf::Infinity, 1.0f / 30.0f);
        scalar = Mathf::SmoothDamp(scalar, 10, scalarVelocity, 0.4f, Mathf::Infinity, 1.0f / 30.0f);
        ASSERT_NEAR(position.z, scalar, 1e-4f);
        ASSERT_EQ(position.x, 0.0f);
    }
    // maxSpeed caps the length of the pursued change, not each axis.
    Vector2 velocity2;
    // Max speed 5 over a smooth time of 1 caps the pursued change at length 5, though the target
    // is about 14.1 away. The first 0.1 s covers 0.0863 of that. Capping each axis by itself would
    // give a step about 0.122 long.
    const Vector2 step = Vector2::SmoothDamp(Vector2(0, 0), Vector2(10, 10), velocity2, 1.0f, 5.0f, 0.1f);
    EXPECT_NEAR(step.x, step.y, 1e-6f);
    EXPECT_NEAR(step.magnitude(), 0.086317f, 1e-5f);
}

TEST(Vector, BadIndexLogsAndTouchesNothing) {
    // These settings are shared by the whole program, so they are switched back at the end.
    // Clearing comes first, so that an earlier message cannot satisfy the checks below.
    Debug::SetQuiet(true);
    Debug::SetCapture(true);
    Debug::ClearCaptured();
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v[2], 3.0f);
    v[1] = 7.0f;
    // The write must land in none of the three components, which the comparison after it confirms.
    v[3] = 9.0f;
    EXPECT_TRUE(v.Equals(Vector3(1, 7, 3)));
    // The cast picks the const overload, which reads a bad index as 0.
    EXPECT_EQ(static_cast<const Vector4&>(Vector4(1, 2, 3, 4))[-1], 0.0f);
    EXPECT_TRUE(Debug::CapturedContains("Vector3: component index out of range", LogType::Error));
    EXPECT_TRUE(Debug::CapturedContains("Vector4: component index out of range", LogType::Error));
    Debug::SetCapture(false);
    Debug::SetQuiet(false);
}

TEST(Vector, IntVectorsHashAndRound) {
    // {1, 0} is listed twice and collapses to one entry, while {1, 0} and {0, 1} must stay
    // distinct.
    const std::unordered_set<Vector2Int> cells = {{0, 0}, {1, 0}, {0, 1}, {1, 0}};
    EXPECT_EQ(cells.size(), 3u);
    const std::unordered_set<Vector3Int> cubes = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(cubes.size(), 3u);
    // A tie goes to the even neighbour, so 2.5 becomes 2 and not 3.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, -1.6f)), Vector2Int(2, -2));
    // Floor goes towards minus infinity: -0.5 becomes -1, where a plain cast to int would give 0.
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 0.5f, 1)), Vector3Int(-1, 0, 1));
    EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.5f, 0.5f, 1)), Vector3Int(0, 1, 1));
    EXPECT_EQ(Vector2Int(1, 2) * 3 + Vector2Int::one(), Vector2Int(4, 7));
    EXPECT_FLOAT_EQ(Vector3Int::Distance(Vector3Int(0, 0, 0), Vector3Int(2, 3, 6)), 7.0f);
    EXPECT_EQ(Vector2Int::Clamp(Vector2Int(-5, 5), Vector2Int(0, 0), Vector2Int(3, 3)), Vector2Int(0, 3));
}

}  // namespace
