/*
 * All the public entry points end in Run, a coroutine that reads its clock once per frame and
 * passes on the interpolated value. Scaled tweens share the static `complete` hook, which is
 * looked up when a tween ends.
 */
#include "core/util/myTween.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

engine::Routine myTween::To(float duration, std::function<void(float)> callback) {
    return To(duration, 0.0f, 1.0f, std::move(callback));
}

engine::Routine myTween::To(float duration, float startValue, float endValue,
                            std::function<void(float)> callback) {
    return Run(duration, startValue, endValue, std::move(callback), false);
}

engine::Routine myTween::RealtimeTo(float duration, float startValue, float endValue,
                                    std::function<void(float)> callback) {
    if (!callback) {
        engine::Debug::LogError("myTween.RealtimeTo needs a callback");
        return engine::Routine();
    }
    return Run(duration, startValue, endValue, std::move(callback), true);
}

// Parameters are taken by value because the coroutine outlives the call that made it.
engine::Routine myTween::Run(float duration, float startValue, float endValue,
                             std::function<void(float)> callback, bool realTime) {
    auto now = [realTime] {
        return realTime ? engine::Time::realtimeSinceStartupAsDouble() : engine::Time::timeAsDouble();
    };
    const double t0 = now();
    const double end = t0 + duration;
    for (;;) {
        const double t = now();
        // A duration of 0 or less leaves here at once, before the division, and delivers just the
        // end value.
        if (t >= end) break;
        const float fraction = engine::Mathf::Clamp01(static_cast<float>((t - t0) / duration));
        // From 0 to 10 over 2 seconds, the value 0.5 seconds in is 10 * 0.25 = 2.5.
        if (callback) callback(startValue + (endValue - startValue) * fraction);
        co_await engine::NextFrame();
    }
    if (callback) callback(endValue);
    if (!realTime && complete) complete();
}
