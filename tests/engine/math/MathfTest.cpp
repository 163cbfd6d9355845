/*
 * Pins down the scalar math helpers, with emphasis on edge input: zero lengths, ties, signed zero,
 * infinities, NaN and angles across 360. Most tests run a table of inputs with results worked out
 * beforehand and stream the input into the failure text. Exact comparison is used where the result
 * must be exact, and a tolerance where rounding error is expected. The SmoothDamp tests carry a
 * velocity variable from call to call, because the method both reads and updates it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"

using engine::Mathf;

namespace {

// Row shared by the interpolation and angle tables. The DeltaAngle table has no use for t and
// leaves it at 0.
struct Case3 {
    float a, b, t, expected;
};

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive here too.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    // The true magnitude of INT_MIN is one more than an int can hold, so the result saturates.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
    EXPECT_EQ(Mathf::Min({3.0f, -2.0f, 7.0f}), -2.0f);
    EXPECT_EQ(Mathf::Max({3, -2, 7}), 7);
    // An empty list has no first element to start from, so the answer is defined as 0.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(Mathf, LerpFamily) {
    // Lerp limits t to 0 to 1: -1 stays at the start and 2 stops at the end.
    const Case3 lerp[] = {{0, 10, 0.25f, 2.5f}, {0, 10, -1, 0}, {0, 10, 2, 10}, {5, -5, 0.5f, 0}};
    for (const Case3& c : lerp)
        EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.expected) << c.t;
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // An empty range would divide by zero; the result is 0 instead.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 10, 30), 0.0f);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625 of the way from 0 to 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10.0f);
}

TEST(Mathf, AnglesGoTheShortWayAcross360) {
    // The result is the start plus a share of the shortest turn, and it is not wrapped afterwards.
    // From 350 to 10 the turn is +20, so halfway is 360; from 0 to 270 it is -90, so halfway is
    // -45; from 720 the end is 730, not 10.
    const Case3 lerpAngle[] = {{350, 10, 0.5f, 360},
                               {10, 350, 0.5f, 0},
                               {0, 270, 0.5f, -45},
                               {720, 10, 1.0f, 730},
                               {0, 180, 0.5f, 90}};
    for (const Case3& c : lerpAngle)
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.expected, 1e-4f) << c.a;
    // Differences lie above -180 and up to 180, so an exact half turn comes out positive: 540
    // gives 180, and -190 gives 170.
    const Case3 delta[] = {{350, 10, 0, 20}, {10, 350, 0, -20}, {0, 540, 0, 180}, {0, -190, 0, 170}};
    for (const Case3& c : delta)
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.b;
    // The shortest turn from 350 to 20 is 30 degrees. A step of 5 gives 355, while a step of 50
    // covers the distance and returns the target as given, 20 rather than 380.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 20, 5), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 20, 50), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 30), -10.0f);
}

TEST(Mathf, RepeatAndPingPongWrapNegatives) {
    // Repeat subtracts whole lengths rounded down, so -4 over 3 gives -4 + 6 = 2. PingPong folds a
    // repeat over twice the length: 4 lies in 0 to 6 and comes back as 3 - |4 - 3| = 2. A length
    // of 0 must give 0 from both.
    struct Case {
        float t, length, repeat, pingPong;
    } cases[] = {{0, 3, 0, 0},  {2, 3, 2, 2},  {3, 3, 0, 3},           {4, 3, 1, 2},          {7, 3, 1, 1},
                 {-1, 3, 2, 1}, {-4, 3, 2, 2}, {-0.5f, 1, 0.5f, 0.5f}, {5.5f, 2, 1.5f, 1.5f}, {2, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t << " / " << c.length;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t << " / " << c.length;
    }
}

TEST(Mathf, RoundsHalvesToEven) {
    // Two rows catch rounding done by adding 0.5 and taking the floor. In float, 0.49999997 + 0.5
    // becomes 1, and 8388609 is already whole but adding 0.5 moves it to 8388610.
    struct Case {
        float in, out;
    } cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {3.5f, 4},        {-0.5f, 0},  {-1.5f, -2},
                 {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {0.49999997f, 0}, {-2.6f, -3}, {8388609.0f, 8388609.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    // Floor goes down, not towards zero, which is what a plain cast would do.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
    // Out-of-range conversions saturate instead of being undefined.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    // Infinity saturates like other values that are too large, and NaN maps to 0.
    EXPECT_EQ(Mathf::FloorToInt(-Mathf::Infinity), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(NAN), 0);
}

TEST(Mathf, RoundKeepsTheSignOfAZeroResult) {
    // The sign needs its own column because -0.0 == 0.0 holds, so comparing the result alone
    // cannot tell them apart. The nextafter rows sit one float either side of the tie at 0.5.
    struct Case {
        float in;
        float out;
        bool negative;
    } cases[] = {
        {-0.5f, 0, true},
        {std::nextafter(-0.5f, 0.0f), 0, true},
        {std::nextafter(-0.5f, -1.0f), -1, true},
        {-0.25f, 0, true},
        {-0.0f, 0, true},
        {-1e-30f, 0, true},
        {0.5f, 0, false},
        {std::nextafter(0.5f, 0.0f), 0, false},
        {std::nextafter(0.5f, 1.0f), 1, false},
        {0.0f, 0, false},
        {-1.5f, -2, true},
        {-2.5f, -2, true},
        {-Mathf::Infinity, -Mathf::Infinity, true},
    };
    for (const Case& c : cases) {
        float rounded = Mathf::Round(c.in);
        EXPECT_EQ(rounded, c.out) << c.in;
        EXPECT_EQ(std::signbit(rounded), c.negative) << c.in;
        // Casting an infinite expected value to int is undefined, so that row skips the integer
        // check.
        if (std::isfinite(c.in)) EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

TEST(Mathf, FmodKeepsTheDividendsSign) {
    // The quotient is cut towards zero: -7 / 3 becomes -2, leaving -7 + 6 = -1, where Repeat would
    // give 2.
    struct Case {
        float x, y, out;
    } cases[] = {{-7, 3, -1},     {7, -3, 1},        {7, 3, 1}, {-7, -3, -1},
                 {5.5f, 2, 1.5f}, {-5.5f, 2, -1.5f}, {1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::Fmod(c.x, c.y), c.out) << c.x << " % " << c.y;
}

TEST(Mathf, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The allowed difference grows with the operands: 0.5 passes at a million, while 0.00001 fails
    // at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e-3f, 2e-3f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // The tolerance shrinks along with the operands, so even 1e-30 is not approximately zero.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-4));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(6));
    // Ties go up: 3 lies midway between 2 and 4 and gives 4, and 6 gives 8. Zero gives 1, the
    // smallest power, and INT_MAX gives 1 << 30 because the next power does not fit in an int.
    const int closest[][2] = {
        {0, 1}, {1, 1}, {2, 2}, {3, 4}, {5, 4}, {6, 8}, {7, 8}, {1000, 1024}, {INT_MAX, 1 << 30}};
    for (const auto& c : closest)
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c[0]), c[1]) << c[0];
}

TEST(Mathf, SmoothDampStepsMatchTheFormula) {
    // Values worked by hand: omega = 2 / smoothTime, x = omega dt, exp = 1 / (1 + x + 0.48x^2 + 0.235x^3).
    float velocity = 0.0f;
    // Here omega is 2, x is 0.2 and exp is 1 / 1.22108 = 0.818947. The offset is -10 and the
    // velocity term (0 + 2 * -10) * 0.1 = -2, so the value is 10 - 12 * 0.818947 = 0.172634 and
    // the velocity 4 * 0.818947 = 3.275789.
    float value = Mathf::SmoothDamp(0, 10, velocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(value, 0.172634f, 1e-5f);
    EXPECT_NEAR(velocity, 3.275789f, 1e-5f);
    // The second step continues from the velocity the first one stored; resetting it between
    // frames would lose the build-up of speed.
    value = Mathf::SmoothDamp(value, 10, velocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(value, 0.610558f, 1e-5f);
    EXPECT_NEAR(velocity, 5.365396f, 1e-4f);

    velocity = 0.0f;  // maxSpeed 5 limits the change considered to 5 * smoothTime
    EXPECT_NEAR(Mathf::SmoothDamp(0, 10, velocity, 1.0f, 5.0f, 0.1f), 0.086317f, 1e-5f);
    EXPECT_NEAR(velocity, 1.637894f, 1e-5f);

    velocity = 0.0f;  // downwards
    EXPECT_NEAR(Mathf::SmoothDamp(10, 0, velocity, 0.5f, Mathf::Infinity, 0.2f), 8.080736f, 1e-5f);
    EXPECT_NEAR(velocity, -14.365752f, 1e-4f);

    velocity = 50.0f;  // would land at 10.69: overshoot is cut at the target and the speed dropped
    EXPECT_EQ(Mathf::SmoothDamp(9.9f, 10, velocity, 0.1f, Mathf::Infinity, 0.1f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = 0.0f;  // a zero step moves nothing and produces no NaN
    // A smoothTime of 0 would make omega infinite, and infinity times a zero step is NaN.
    EXPECT_EQ(Mathf::SmoothDamp(3, 3, velocity, 0.0f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    const struct {
        float smoothTime, maxSpeed;
    } cases[] = {{0.0f, Mathf::Infinity}, {0.05f, 20.0f}, {0.3f, 20.0f}, {2.0f, 20.0f}, {0.05f, 3.0f}};
    for (const auto& c : cases) {
        float value = -4.0f, velocity = 0.0f, previous = value;
        // 2000 frames are about 33 seconds. The slowest row needs at least 10 / 3 seconds for its
        // 10 units, so there is ample time to settle.
        for (int frame = 0; frame < 2000; ++frame) {
            value = Mathf::SmoothDamp(value, 6.0f, velocity, c.smoothTime, c.maxSpeed, 1.0f / 60.0f);
            // ASSERT ends the test at the first bad frame instead of repeating the failure for the
            // rest.
            ASSERT_LE(value, 6.0f) << c.smoothTime;
            ASSERT_GE(value, previous) << c.smoothTime;
            // With an infinite maxSpeed this bound is infinite too, so it only constrains the
            // limited rows.
            ASSERT_LE(value - previous, c.maxSpeed / 60.0f + 1e-4f) << "faster than maxSpeed";
            previous = value;
        }
        EXPECT_NEAR(value, 6.0f, 1e-3f) << c.smoothTime;
    }
    float angle = 350.0f, velocity = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    }
    EXPECT_NEAR(angle, 370.0f, 1e-2f);  // went up through 360, not down through 180
}

TEST(Mathf, GammaAndLinearSpacesInvertEachOther) {
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(0.214041f), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(1.0f), 1.0f);
    // Near black the sRGB curve is a straight line, so 0.02 is simply divided by 12.92.
    EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(0.02f), 0.02f / 12.92f);
}

}  // namespace
