/*
 * Checks curves made of keyframes: what they evaluate to between and beyond their keys, how wrap
 * modes fold time back into the key range, and how editing keeps the keys sorted with one key per
 * time. Most evaluation checks go through ExpectSamples, which compares a list of points within a
 * small tolerance. The last test covers the names and parsing of the wrap modes. These tests use
 * no logging fixture, so the one that provokes messages switches capture on and off itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

using namespace engine;

namespace {

struct Sample {
    float time, value;
};

// Puts the sampled time into the failure message, since the line number alone would not tell which
// point of the list went wrong.
void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
    for (const Sample& s : samples)
        EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at " << s.time;
}

// No keys give 0 at any time and one key gives its value at any time. A linear curve whose two
// times coincide has no length to divide by, and yields its first value, 3, on both sides.
TEST(AnimationCurve, EmptyAndSingleKey) {
    ExpectSamples(AnimationCurve(), {{-1, 0}, {0, 0}, {5, 0}});
    ExpectSamples(AnimationCurve{Keyframe(2, 7)}, {{-1, 7}, {2, 7}, {100, 7}});
    ExpectSamples(AnimationCurve::Linear(1, 3, 1, 9), {{0, 3}, {5, 3}});
}

TEST(AnimationCurve, HermiteSegments) {
    // Outside the keys the curve holds its end values, so time -3 gives 0 and time 3 gives 10.
    ExpectSamples(AnimationCurve::Linear(0, 0, 1, 10), {{0, 0}, {0.25f, 2.5f}, {1, 10}, {-3, 0}, {3, 10}});
    ExpectSamples(AnimationCurve::Linear(2, 10, 6, 2), {{3, 8}, {4, 6}});
    // Flat tangents: h01(u) = 3u^2 - 2u^3.
    ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1),
                  {{0.5f, 0.5f}, {0.25f, 0.15625f}, {0.75f, 0.84375f}});
    // Scaling the same easing: 2.5 is a quarter of the way from 2 to 4, so the value is 10 + 10 *
    // 0.15625 = 11.5625.
    ExpectSamples(AnimationCurve::EaseInOut(2, 10, 4, 20), {{3, 15}, {2.5f, 11.5625f}});
    ExpectSamples(AnimationCurve::Constant(0, 5, 3), {{2.5f, 3}});
    // Tangents are slopes per second: slope 1 over a segment of length 2 stays a straight line.
    ExpectSamples(AnimationCurve{Keyframe(0, 0, 1, 1), Keyframe(2, 2, 1, 1)}, {{0.6f, 0.6f}, {1.5f, 1.5f}});
    // Steep tangents (2 at both ends of a unit segment) overshoot: h01 + 2 h10 + 2 h11 at u = 0.25.
    const float u = 0.25f;
    // Works out to 0.15625 + 0.28125 - 0.09375 = 0.34375, clearly above the 0.25 of a straight
    // line, so dropped or swapped tangents would be noticed.
    const float expected =
        (-2 * u * u * u + 3 * u * u) + 2 * (u * u * u - 2 * u * u + u) + 2 * (u * u * u - u * u);
    ExpectSamples(AnimationCurve{Keyframe(0, 0, 2, 2), Keyframe(1, 1, 2, 2)}, {{u, expected}});
    // A corner key: the left segment arrives with its in tangent, the right one leaves with its out.
    ExpectSamples(AnimationCurve{Keyframe(0, 0, 10, 10), Keyframe(1, 10, 10, -10), Keyframe(2, 0, -10, -10)},
                  {{0.5f, 5}, {1.5f, 5}, {1, 10}});
}

// An infinite tangent on either side of a segment holds the left key's value until the right key's
// time is reached exactly. At 0.999 the first curve is still 0 and at 1 it is 1. The segment after
// it has finite, flat tangents and eases as usual, reaching 3 halfway between 1 and 5.
TEST(AnimationCurve, InfiniteTangentMakesAStep) {
    const float inf = Mathf::Infinity;
    const AnimationCurve leaving{Keyframe(0, 0, 0, inf), Keyframe(1, 1), Keyframe(2, 5)};
    ExpectSamples(leaving, {{0, 0}, {0.5f, 0}, {0.999f, 0}, {1, 1}, {1.5f, 3}});
    const AnimationCurve arriving{Keyframe(0, 4), Keyframe(1, 8, inf, 0)};
    ExpectSamples(arriving, {{0.5f, 4}, {1, 8}});
}

TEST(AnimationCurve, WrapModes) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    // On a curve equal to its time, the result shows where time was folded. Loop takes 1.25 to
    // 0.25 and -0.25 to 0.75; PingPong mirrors, giving 0.75 and 0.25.
    struct Case {
        WrapMode mode;
        float before, after;  // values at -0.25 and 1.25
    } cases[] = {{WrapMode::Clamp, 0, 1},        {WrapMode::Once, 0, 1},
                 {WrapMode::ClampForever, 0, 1}, {WrapMode::Default, 0, 1},
                 {WrapMode::Loop, 0.75f, 0.25f}, {WrapMode::PingPong, 0.25f, 0.75f}};
    for (const Case& c : cases) {
        curve.preWrapMode = c.mode;
        curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(-0.25f), c.before, 1e-5f) << WrapModeName(c.mode);
        EXPECT_NEAR(curve.Evaluate(1.25f), c.after, 1e-5f) << WrapModeName(c.mode);
    }
    curve.preWrapMode = WrapMode::Clamp;
    curve.postWrapMode = WrapMode::Loop;
    // Each end follows its own mode. Infinity cannot be folded into a period, so even a looping
    // curve gives its last value there.
    ExpectSamples(curve, {{-5, 0}, {3.5f, 0.5f}, {Mathf::Infinity, 1}});
    // A range that does not start at 0 wraps relative to its first key.
    AnimationCurve shifted = AnimationCurve::Linear(2, 0, 4, 2);
    shifted.postWrapMode = WrapMode::PingPong;
    // Time 5 lies 3 past the first key with a range of 2, so it is on the way back, at 4 - 3 = 1.
    // Time 7 lies 5 past it, one full there-and-back of 4 plus 1, and is going forward again.
    ExpectSamples(shifted, {{5, 1}, {6.5f, 0.5f}, {7, 1}});
}

TEST(AnimationCurve, EditingKeepsKeysSorted) {
    AnimationCurve curve;
    // AddKey returns the index at which the key landed after sorting, not the count of keys, so
    // adding time 2 between 1 and 3 gives 1.
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(3, 30), 1);
    EXPECT_EQ(curve.AddKey(2, 20), 1);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(2, 99), -1);  // that time is taken
    ASSERT_EQ(curve.length(), 4);
    for (int i = 0; i < curve.length(); ++i)
        EXPECT_EQ(curve.keys()[i].time, static_cast<float>(i));

    // Moving a key can change its index: time 0 becomes 5 and goes from first to last, leaving
    // times 1, 2, 3 and 5. Indices obtained earlier may then point at other keys.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(5, 50)), 3);
    EXPECT_EQ(curve.keys().back().value, 50.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 11)), 0);  // 3 is taken: keeps its own time 1
    EXPECT_EQ(curve.keys()[0].time, 1.0f);
    EXPECT_EQ(curve.keys()[0].value, 11.0f);
    curve.RemoveKey(1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].time, 3.0f);

    // Only EXPECT checks stand between here and the reset, so a failing one still reaches the
    // lines that turn capture and quiet off for later tests.
    Debug::SetQuiet(true);
    Debug::SetCapture(true);
    Debug::ClearCaptured();
    EXPECT_EQ(curve.MoveKey(3, Keyframe(9, 9)), -1);
    curve.RemoveKey(-1);
    EXPECT_EQ(curve.AddKey(Mathf::Infinity, 1), -1);
    // None of the three refused calls may have changed the curve.
    EXPECT_EQ(curve.length(), 3);
    EXPECT_TRUE(Debug::CapturedContains("MoveKey: key index 3 out of range", LogType::Error));
    EXPECT_TRUE(Debug::CapturedContains("RemoveKey: key index -1 out of range", LogType::Error));
    EXPECT_TRUE(Debug::CapturedContains("not a finite number", LogType::Warning));
    Debug::SetCapture(false);
    Debug::SetQuiet(false);

    curve.SetKeys({Keyframe(4, 1), Keyframe(2, 2), Keyframe(4, 3)});
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[0].time, 2.0f);
    EXPECT_EQ(curve.keys()[1].value, 1.0f);  // the first of two keys at one time wins
}

// Clamp and Once share one name, Once, when printed, yet both spellings can be read. Numbers are
// accepted when they match a mode, so 8 works and 3 does not. Names are case-sensitive, and
// trailing characters spoil a number.
TEST(WrapMode, NamesAndParsing) {
    EXPECT_EQ(WrapModeName(WrapMode::Clamp), "Once");
    EXPECT_EQ(WrapModeName(WrapMode::PingPong), "PingPong");
    EXPECT_EQ(WrapModeName(static_cast<WrapMode>(3)), "");
    struct Case {
        const char* text;
        bool ok;
        WrapMode mode;
    } cases[] = {{"Loop", true, WrapMode::Loop},
                 {"Clamp", true, WrapMode::Once},
                 {"ClampForever", true, WrapMode::ClampForever},
                 {"8", true, WrapMode::ClampForever},
                 {"0", true, WrapMode::Default},
                 {"loop", false, WrapMode::Default},
                 {"3", false, WrapMode::Default},
                 {"", false, WrapMode::Default},
                 {"2x", false, WrapMode::Default}};
    for (const Case& c : cases) {
        WrapMode mode = WrapMode::Default;
        EXPECT_EQ(TryParseWrapMode(c.text, mode), c.ok) << c.text;
        EXPECT_EQ(mode, c.mode) << c.text;
    }
}

}  // namespace
