/*
 * Fixes the rotation conventions and checks how quaternions are built, read back, blended and
 * compared. Rotations are tested either by turning known directions and comparing with Near, or by
 * SameRotation, which looks at the angle between two results instead of their components. That
 * matters because a quaternion and its negation are the same rotation, and several Euler triples
 * can describe one. The LookRotation test also uses the static log capture in Debug and resets it
 * afterwards.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/core/Debug.h"

using namespace engine;
using engine::test::Near;
using engine::test::SameRotation;

namespace {

TEST(Quaternion, EulerFollowsLeftHandedAxesAndZXYOrder) {
    // Angles are in degrees around x, y and z. The first three rows fix the direction of a
    // positive turn on each axis, and the rows with two angles fix the order in which they act.
    struct Case {
        Vector3 euler, input, expected;
    } cases[] = {
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},  // pitching down
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        {{0, 180, 0}, Vector3(1, 2, 3), Vector3(-1, 2, -3)},
        // X then Y: up pitches to forward, then yaws to right (Y then X would give forward).
        {{90, 90, 0}, Vector3::up(), Vector3::right()},
        // Z then Y: right rolls to up, which yaw keeps (Y first would give back).
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        // Z then X: right rolls to up, then pitches to forward.
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << test::Text(c.euler);
    }
    // The rightmost factor acts first, so this product rolls about z, pitches about x and then
    // yaws about y.
    EXPECT_TRUE(SameRotation(
        Quaternion::Euler(30, 40, 50),
        Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50)));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::up()), Quaternion::Euler(0, 90, 0)));
    // The axis need not have unit length. A zero axis has no direction at all and yields the
    // identity.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30, Vector3(0, 0, 5)), Quaternion::Euler(0, 0, 30)));
    EXPECT_TRUE(Quaternion::AngleAxis(30, Vector3::zero()).Equals(Quaternion::identity()));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    // Angles come back in 0 to 360, so -10 reads as 350. Pitch never passes the vertical: 100
    // comes back as 80 with yaw and roll both at 180, which is the same rotation.
    struct Case {
        Vector3 in, out;
    } exact[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 0, 0}, {0, 0, 0}},
        {{100, 0, 0}, {80, 180, 180}},
        {{0, 370, 0}, {0, 10, 0}},
        {{45, 135, 270}, {45, 135, 270}},
        {{-0.001f, 0, 0}, {359.999f, 0, 0}},
    };
    for (const Case& c : exact) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.in).eulerAngles(), c.out, 2e-3f)) << test::Text(c.in);
    }
    // Every decomposition, gimbal-locked ones included, rebuilds the same rotation in [0, 360).
    const Vector3 any[] = {{90, 30, 0},     {-90, 30, 40},   {90, 0, 45},          {89.9999f, 10, 20},
                           {170, 200, 300}, {-45, -170, 10}, {1e-4f, 359.9999f, 0}};
    // At a pitch of 90 or -90, yaw and roll turn about the same line, so the original split
    // between them cannot be recovered. The check therefore compares rotations, not angles.
    for (const Vector3& e : any) {
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.eulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 0.02f))
            << test::Text(e) << " -> " << test::Text(back);
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            // The upper bound is exclusive. In float, adding 360 to a tiny negative angle can
            // round to exactly 360, which is the trap for the inputs close to zero.
            EXPECT_LT(a, 360.0f);
        }
    }
    // At the pole with no roll given, yaw keeps the whole turn and roll comes back as 0.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 0).eulerAngles(), Vector3(90, 30, 0), 2e-3f));
}

TEST(Quaternion, LookRotationFacesForwardWithUpKept) {
    // The forward vectors include some that are not unit length, one nearly parallel to up, and
    // one pointing straight up with a different up vector.
    struct Case {
        Vector3 forward, up;
    } cases[] = {
        {Vector3::right(), Vector3::up()},     {Vector3(1, 1, 1), Vector3::up()},
        {Vector3::back(), Vector3::up()},      {Vector3::up(), Vector3::back()},
        {Vector3(0, -2, 0.1f), Vector3::up()}, {Vector3::forward(), Vector3::right()},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // A rotation keeps length, so the unit forward axis can only match the normalised
        // direction.
        EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized())) << test::Text(c.forward);
        // The new up lies in the plane of forward and the requested up, on the requested side.
        const Vector3 up = q * Vector3::up();
        // The cross product has a direction only while forward and up are not parallel, which
        // holds for these rows. The parallel case is checked separately below.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(c.forward, c.up).normalized()), 0.0f, 1e-5f);
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f) << test::Text(c.forward);
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
    // Looking straight along up has no roll to keep: the shortest turn from forward.
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation(Vector3::up(), Vector3::up()), Quaternion::Euler(-90, 0, 0)));

    // Capture is turned on and emptied before the call, so the warning found afterwards must come
    // from it. Both switches are static and have to be reset for later tests.
    Debug::SetQuiet(true);
    Debug::SetCapture(true);
    Debug::ClearCaptured();
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()).Equals(Quaternion::identity()));
    EXPECT_TRUE(Debug::CapturedContains("viewing vector is zero", LogType::Warning));
    Debug::SetCapture(false);
    Debug::SetQuiet(false);
}

TEST(Quaternion, FromToRotationTurnsOneDirectionIntoAnother) {
    // Opposite directions are the hard rows: their cross product is zero, so the axis has to be
    // chosen some other way. The last pair differs in length only and needs no turn.
    const Vector3 pairs[][2] = {{Vector3::forward(), Vector3::right()},
                                {Vector3(1, 2, 3), Vector3(-3, 0, 1)},
                                {Vector3::up(), Vector3::down()},
                                {Vector3::right(), Vector3::left()},
                                {Vector3(1, 1, 0), Vector3(2, 2, 0)}};
    for (const auto& p : pairs) {
        const Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
        // For opposite directions many axes are valid, so the test checks where the vector lands
        // and not which axis was used.
        EXPECT_TRUE(Near(q * p[0].normalized(), p[1].normalized())) << test::Text(p[0]) << test::Text(p[1]);
        // Equal angles show that the turn is the shortest one, with no extra twist about the
        // target. The second pair has a dot product of -3 + 0 + 3 = 0, so its turn must be 90
        // degrees.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(p[0], p[1]), 1e-3f);
    }
}

TEST(Quaternion, InterpolationTakesTheShortArc) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    // Slerp limits 2 to 1 and stops at b, while the unclamped form carries on to 2 * 90 = 180
    // degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // At the midpoint Lerp and Slerp agree by symmetry. At other fractions they can differ,
    // because Lerp does not turn at a constant rate.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // -b is the same rotation as b; the interpolation must not go the long way round.
    const Quaternion minusB{-b.x, -b.y, -b.z, -b.w};
    // Without flipping the sign of one end, halfway would be a yaw of -135 rather than 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, minusB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, minusB, 0.5f), Quaternion::Euler(0, 45, 0)));
    const Quaternion tiny = Quaternion::Euler(0, 0.01f, 0);
    // For nearly equal ends the Slerp weights divide by a sine close to zero. The tolerance is
    // tighter than the default 0.01, which is larger than the expected 0.005 degrees and would
    // accept no turn at all.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, tiny, 0.5f), Quaternion::Euler(0, 0.005f, 0), 1e-3f));

    // The third argument is the largest turn in degrees. 200 exceeds the 90 available, so the
    // result stops at b.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(a, b, 30), a), 30.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 200), b));
}

TEST(Quaternion, InverseAngleAndEquality) {
    const Quaternion q = Quaternion::Euler(20, -70, 130);
    const Vector3 v(1, -2, 3);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity(), 1e-3f));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v, 1e-5f));
    // Turning by a product must equal turning by the right factor first and then by the left one.
    EXPECT_TRUE(Near((q * Quaternion::Euler(0, 90, 0)) * v, q * (Quaternion::Euler(0, 90, 0) * v), 1e-5f));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-4f);
    // The cosine of half this angle rounds to 1 in float, so an arccosine of it alone would give
    // 0. The tolerance is small enough to reject that.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0.01f, 0)), 0.01f, 1e-4f);
    // A yaw of 270 is 90 degrees the other way, and Angle reports the shorter turn.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
    const Quaternion minusQ{-q.x, -q.y, -q.z, -q.w};
    EXPECT_TRUE(q == minusQ);  // the same rotation
    // Equals compares components, so it tells apart the two signs that == treats as equal.
    EXPECT_FALSE(q.Equals(minusQ));
    EXPECT_TRUE(q != Quaternion::Euler(20, -70, 131));
    // A quaternion of length 2 must be scaled to unit length to rotate without changing the
    // vector's size. One of length 0 cannot be scaled, so it becomes the identity.
    EXPECT_TRUE(Near(Quaternion(0, 0, 0, 2).normalized() * v, v));
    EXPECT_TRUE(Quaternion(0, 0, 0, 0).normalized().Equals(Quaternion::identity()));
}

}  // namespace
