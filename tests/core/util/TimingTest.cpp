/*
 * Checks delayed calls, coroutines, tweens and the real-time clock by advancing simulated frames
 * and looking at what has run after each batch. Scaled and real time are compared by setting the
 * time scale to 0, where only real-time work may progress. Work is started first and frames are
 * run afterwards, but some callbacks already fire during the starting call, so several checks come
 * before the first frame. Callbacks write to local variables of the test through references.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/util/CoroutineC.h"
#include "core/util/DelayInvoke.h"
#include "core/util/RealTimeTracker.h"
#include "core/util/myTween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

class TimingTest : public testsupport::EngineTest {
protected:
    // Makes a new object with a plain Behaviour on each call, used only to run a routine.
    engine::Behaviour* MakeHost() {
        return engine::GameObject::Create("host")->AddComponent<engine::Behaviour>();
    }
};

TEST_F(TimingTest, DelayInvokeRunsOnceAfterTheDelay) {
    int calls = 0;
    DelayInvoke::delayDo([&] { ++calls; }, 0.5f);
    ASSERT_TRUE(DelayInvoke::hasInit);
    EXPECT_EQ(DelayInvoke::instance->gameObject()->name(), "DelayInvoke");
    Frames(29, 1.0f / 60.0f);  // 0.483 s
    EXPECT_EQ(calls, 0);
    // 31 frames come to about 0.517 s, past the delay of 0.5 s. Checking at 29 and 31 avoids frame
    // 30, where rounding of the summed steps could decide the outcome.
    Frames(2, 1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
    Frames(60);
    EXPECT_EQ(calls, 1);
    // Calling init() again must not add a second host object.
    DelayInvoke::init();
    EXPECT_EQ(engine::Object::FindObjectsOfType<DelayInvoke>().size(), 1u);
}

TEST_F(TimingTest, ZeroDelaysRealTimeRunsAtOnceScaledTimeNextFrame) {
    int real = 0;
    int scaled = 0;
    // In real time a zero delay calls back inside delayDo itself, so the caller must be ready for
    // that. The scaled variant below waits for a frame.
    DelayInvoke::delayDo([&] { ++real; }, 0.0f, true);
    EXPECT_EQ(real, 1);
    DelayInvoke::delayDo([&] { ++scaled; }, 0.0f, false);
    EXPECT_EQ(scaled, 0);
    Frames(1);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TimingTest, StoppedDelaysNeverCallAndTimeScaleZeroHoldsOnlyScaledOnes) {
    int stopped = 0;
    const engine::RoutineHandle h = DelayInvoke::delayDo([&] { ++stopped; }, 0.1f);
    DelayInvoke::stopCoroutine(h);
    // An empty handle is accepted and has no effect.
    DelayInvoke::stopCoroutine(engine::RoutineHandle{});
    Frames(30);
    EXPECT_EQ(stopped, 0);

    engine::Time::SetTimeScale(0.0f);
    int scaled = 0;
    int real = 0;
    DelayInvoke::delayDo([&] { ++scaled; }, 0.2f);
    DelayInvoke::delayDo([&] { ++real; }, 0.2f, true);
    Frames(30);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    // The scaled delay was held, not lost: once time runs again it finishes.
    engine::Time::SetTimeScale(1.0f);
    Frames(30);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TimingTest, CoroutineHostIsMadeOnceAndSurvives) {
    CoroutineC* host = CoroutineC::Instance();
    EXPECT_EQ(CoroutineC::Instance(), host);
    EXPECT_EQ(host->gameObject()->name(), "CoroutineC");
    int steps = 0;
    // The closure is kept in a named variable because a coroutine lambda reads its captures
    // through the closure object, which must outlive the suspended routine.
    auto routine = [&]() -> engine::Routine {
        ++steps;
        co_await engine::NextFrame();
        ++steps;
    };
    host->StartCoroutineC(routine());
    EXPECT_EQ(steps, 1);
    Frames(1);
    EXPECT_EQ(steps, 2);
}

TEST_F(TimingTest, TweenDeliversStartFirstAndEndExactlyLast) {
    std::vector<float> values;
    int completes = 0;
    // The completion callback is static and shared by both tweens below. It refers to a local
    // variable, so it is cleared before the test ends.
    myTween::complete = [&] { ++completes; };
    MakeHost()->StartRoutine(myTween::To(0.1f, 10.0f, 20.0f, [&](float v) { values.push_back(v); }));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], 10.0f);
    Frames(10, 0.025f);
    ASSERT_GE(values.size(), 5u);
    EXPECT_EQ(values.back(), 20.0f);
    // One step of 0.025 s is a quarter of the 0.1 s duration, so the value is 10 + 0.25 * 10 =
    // 12.5.
    EXPECT_NEAR(values[1], 12.5f, 1e-3f);
    for (size_t i = 1; i < values.size(); ++i)
        EXPECT_GE(values[i], values[i - 1]);
    EXPECT_EQ(completes, 1);
    const size_t count = values.size();
    Frames(5);
    EXPECT_EQ(values.size(), count);

    std::vector<float> zero;
    // With zero duration the tween delivers just its end value, 1, and completes while being
    // started, without a frame.
    MakeHost()->StartRoutine(myTween::To(0.0f, [&](float v) { zero.push_back(v); }));
    EXPECT_EQ(zero, (std::vector<float>{1.0f}));
    EXPECT_EQ(completes, 2);
    myTween::complete = nullptr;
}

TEST_F(TimingTest, RealTimeTweenRunsAtTimeScaleZero) {
    engine::Time::SetTimeScale(0.0f);
    // Starting from -1 tells a callback that never ran apart from one that delivered the start
    // value 0, which is what the scaled tween is expected to do.
    float scaledLast = -1.0f;
    float realLast = -1.0f;
    MakeHost()->StartRoutine(myTween::To(0.2f, 0.0f, 1.0f, [&](float v) { scaledLast = v; }));
    MakeHost()->StartRoutine(myTween::RealtimeTo(0.2f, 0.0f, 1.0f, [&](float v) { realLast = v; }));
    Frames(30);
    EXPECT_EQ(scaledLast, 0.0f);
    EXPECT_EQ(realLast, 1.0f);
    EXPECT_FALSE(static_cast<bool>(myTween::RealtimeTo(1.0f, 0.0f, 1.0f, nullptr)));
    EXPECT_TRUE(Logged("needs a callback"));
}

TEST_F(TimingTest, RealTimeTrackerIgnoresTheTimeScaleAndClampsLongFrames) {
    Frames(3, 0.5f);
    EXPECT_EQ(engine::Object::FindObjectsOfType<RealTimeTracker>().size(), 0u);
    EXPECT_EQ(RealTimeTracker::deltaTime(), 0.0f);  // made now; no frame of its own yet
    // The tracker was made only by the query above, yet its time covers the three earlier frames:
    // 3 * 0.5 = 1.5.
    EXPECT_EQ(RealTimeTracker::time(), 1.5f);
    EXPECT_EQ(engine::Object::FindObjectsOfType<RealTimeTracker>().size(), 1u);
    engine::Time::SetTimeScale(0.0f);
    Frames(1, 0.25f);
    EXPECT_EQ(RealTimeTracker::deltaTime(), 0.25f);
    EXPECT_EQ(RealTimeTracker::time(), 1.75f);
    // A frame of 3 s is reported as a delta of 1 s, the upper limit.
    Frames(1, 3.0f);
    EXPECT_EQ(RealTimeTracker::deltaTime(), 1.0f);
    EXPECT_EQ(engine::Object::FindObjectsOfType<RealTimeTracker>().size(), 1u);
}

}  // namespace
