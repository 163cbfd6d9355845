/*
 * Drives a tween from a single factor between 0 and 1 that Update advances by the signed rate from
 * amountPerDelta. Sample shapes the factor, passes it through the animation curve and hands the
 * result to the subclass in OnUpdate. The sign of the rate is the play direction, so Play, Toggle
 * and the ping-pong turn only flip that sign. A Once tween ends in Finish, which samples the end,
 * disables the tween and then reports to the listeners and the receiver.
 */
#include "ui/widgets/UITweener.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/widgets/NGUITools.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<UITweener>("UITweener")
        .Field("method", &UITweener::method)
        .Field("style", &UITweener::style)
        .Field("animationCurve", &UITweener::animationCurve)
        .Field("ignoreTimeScale", &UITweener::ignoreTimeScale)
        .Field("delay", &UITweener::delay)
        .Field("duration", &UITweener::duration)
        .Field("steeperCurves", &UITweener::steeperCurves)
        .Field("tweenGroup", &UITweener::tweenGroup)
        .Field("eventReceiver", &UITweener::eventReceiver)
        .Field("callWhenFinished", &UITweener::callWhenFinished);
    return true;
}();

// Four parabolas that meet at 1 where they join: x = 0.363636 gives 7.5625 * 0.1322 = 1, and the
// second dips to 0.75 at x = 0.545454.
float Bounce(float x) {
    if (x < 0.363636f) return 7.5625f * x * x;
    if (x < 0.727272f) {
        x -= 0.545454f;
        return 7.5625f * x * x + 0.75f;
    }
    if (x < 0.90909f) {
        x -= 0.818181f;
        return 7.5625f * x * x + 0.9375f;
    }
    x -= 0.9545454f;
    return 7.5625f * x * x + 0.984375f;
}

}  // namespace

AnimationCurve UITweener::DefaultCurve() {
    return AnimationCurve{Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(1.0f, 1.0f, 1.0f, 0.0f)};
}

float UITweener::amountPerDelta() {
    if (mDuration != duration) {
        mDuration = duration;
        const float magnitude = duration > 0.0f ? 1.0f / duration : 1000.0f;
        // The old sign is kept, so a new duration does not turn a backwards tween round: at -1 per
        // second, a duration of 2 gives -0.5.
        mAmountPerDelta = mAmountPerDelta < 0.0f ? -magnitude : magnitude;
    }
    return mAmountPerDelta;
}

void UITweener::SetTweenFactor(float value) {
    mFactor = Mathf::Clamp01(value);
}

int UITweener::direction() {
    return amountPerDelta() < 0.0f ? -1 : 1;
}

void UITweener::Play(bool forward) {
    // The call comes first because it refreshes the rate from the current duration; the sign is
    // then set on the fresh value.
    mAmountPerDelta = std::abs(amountPerDelta());
    if (!forward) mAmountPerDelta = -mAmountPerDelta;
    SetEnabled(true);
}

void UITweener::Toggle() {
    // Any factor above 0 turns back, so a tween halfway at 0.5 goes to 0 whichever way it was
    // playing.
    mAmountPerDelta = mFactor > 0.0f ? -std::abs(amountPerDelta()) : std::abs(amountPerDelta());
    SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    mStarted = false;
    mFactor = amountPerDelta() < 0.0f ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void UITweener::ResetToBeginning2() {
    mStarted = false;
    mAmountPerDelta = std::abs(amountPerDelta());
    mFactor = 0.0f;
    Sample(mFactor, false);
}

void UITweener::Reset() {
    // A running tween keeps its ends; otherwise they would jump to a value halfway through the
    // move.
    if (mStarted) return;
    SetStartToCurrentValue();
    SetEndToCurrentValue();
}

void UITweener::Sample(float factor, bool isFinished) {
    float v = Mathf::Clamp01(factor);
    constexpr float halfPi = Mathf::PI * 0.5f;
    constexpr float twoPi = Mathf::PI * 2.0f;
    switch (method) {
        case Method::EaseIn:
            // At a factor of 0.5 this gives 1 - sin(45°) = 0.293, and 0.086 when steeper.
            v = 1.0f - std::sin(halfPi * (1.0f - v));
            if (steeperCurves) v *= v;
            break;
        case Method::EaseOut:
            v = std::sin(halfPi * v);
            if (steeperCurves) {
                // Squares the distance left to 1, not the value, so the steeper curve still ends
                // at 1: 0.707 becomes 1 - 0.293² = 0.914.
                v = 1.0f - v;
                v = 1.0f - v * v;
            }
            break;
        case Method::EaseInOut:
            v = v - std::sin(twoPi * v) / twoPi;
            if (steeperCurves) {
                // Works on -1..1 so both halves steepen alike about the middle: a factor of 0.25
                // eases to 0.091, then steepens to 0.017.
                float w = v * 2.0f - 1.0f;
                const float sign = Mathf::Sign(w);
                w = 1.0f - std::abs(w);
                w = 1.0f - w * w;
                v = sign * w * 0.5f + 0.5f;
            }
            break;
        case Method::BounceIn:
            v = Bounce(v);
            break;
        case Method::BounceOut:
            v = 1.0f - Bounce(1.0f - v);
            break;
        case Method::Linear:
            break;
    }
    if (animationCurve.length() > 0) v = animationCurve.Evaluate(v);
    OnUpdate(v, isFinished);
}

void UITweener::AddOnFinished(const void* key, std::function<void()> call) {
    // A replaced listener keeps its place in the order. Null never matches, so listeners without a
    // key are appended each time.
    for (Listener& l : onFinished)
        if (key != nullptr && l.key == key) {
            l.call = std::move(call);
            return;
        }
    onFinished.push_back({key, std::move(call)});
}

void UITweener::RemoveOnFinished(const void* key) {
    std::erase_if(onFinished, [key](const Listener& l) { return l.key == key; });
    // The list being fired keeps its length while it fires: a removed entry only goes silent.
    for (Listener& l : mTemp)
        if (l.key == key) l.removed = true;
}

void UITweener::Update() {
    const float delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float now = ignoreTimeScale ? Time::unscaledTime() : Time::time();
    if (!mStarted) {
        mStarted = true;
        // The delay counts from the first Update after a start, not from the call that enabled the
        // tween.
        mStartTime = now + delay;
    }
    if (now < mStartTime) return;
    mFactor += delta * amountPerDelta();
    if (style == Style::Loop) {
        if (mFactor > 1.0f) mFactor -= std::floor(mFactor);
    } else if (style == Style::PingPong) {
        if (mFactor > 1.0f) {
            // Reflects the overshoot instead of dropping it: 1.25 becomes 0.75 and the direction
            // flips.
            mFactor = 1.0f - (mFactor - std::floor(mFactor));
            mAmountPerDelta = -mAmountPerDelta;
        } else if (mFactor < 0.0f) {
            mFactor = -mFactor;
            mFactor -= std::floor(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    }
    if (style == Style::Once && (duration == 0.0f || mFactor > 1.0f || mFactor < 0.0f)) {
        Finish();
    } else {
        Sample(mFactor, false);
    }
}

void UITweener::Finish() {
    // An overshoot such as 1.03 is cut to 1, so the last sample lands on the end value.
    mFactor = Mathf::Clamp01(mFactor);
    Sample(mFactor, true);
    // Disabled before the listeners run, so one that calls Play leaves the tween enabled.
    SetEnabled(false);
    if (current != nullptr) return;  // a completion inside another's report is silent
    UITweener* before = current;
    current = this;
    // The listeners are taken aside and a kept, empty list takes their place: each fires once, and
    // the swap allocates nothing.
    mTemp.clear();
    // A listener added during the firing lands in onFinished and waits for the next completion.
    std::swap(mTemp, onFinished);
    for (size_t i = 0; i < mTemp.size(); ++i)
        if (!mTemp[i].removed && mTemp[i].call) mTemp[i].call();
    mTemp.clear();
    if (eventReceiver != nullptr && !callWhenFinished.empty())
        eventReceiver->SendMessage(callWhenFinished, MessageArg(static_cast<Object*>(this)));
    current = before;
}

void UITweener::OnDisable() {
    // Once enabled again, the tween waits out its delay anew but goes on from the factor it had.
    mStarted = false;
}

void UITweener::LogAddFailure(const char* typeName, GameObject* go) {
    Debug::LogError("Unable to add " + detail::DemangleTypeName(typeName) + " to " +
                    NGUITools::GetHierarchy(go));
}
