/*
 * Moves one icon through pop, drop and fly legs, driven by Update while the component is enabled.
 * Refresh arms the first leg; when a leg's factor passes 1, BeginLeg resets the shared factor,
 * delay and end points for the next. The last leg's end disables the component, so a new flight
 * needs another Refresh. Init gives the same idle state before first use.
 */
#include "ui/framework/RD.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "ui/widgets/ImageEx.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<RD>("RD")
        .Field("icon", &RD::icon)
        .Field("fadeMethod", &RD::fadeMethod)
        .Field("downMethod", &RD::downMethod)
        .Field("method", &RD::method)
        .Field("fadeMinDelay", &RD::fadeMinDelay)
        .Field("fadeMaxDelay", &RD::fadeMaxDelay)
        .Field("fadeDuration", &RD::fadeDuration)
        .Field("downMinDelay", &RD::downMinDelay)
        .Field("downMaxDelay", &RD::downMaxDelay)
        .Field("downDuration", &RD::downDuration)
        .Field("downDistance", &RD::downDistance)
        .Field("duration", &RD::duration)
        .Field("minDelay", &RD::minDelay)
        .Field("maxDelay", &RD::maxDelay)
        .Field("ignoreTimeScale", &RD::ignoreTimeScale)
        .Field("animationCurve", &RD::animationCurve)
        .Field("steeperCurves", &RD::steeperCurves);
    return true;
}();

// Four parabola pieces that meet at 1, so the value touches 1 at about 0.364, 0.727 and 0.909 and
// ends there. Between the touches it dips to 0.75, 0.9375 and 0.984375.
float Bounce(float v) {
    if (v < 0.363636f) return 7.5625f * v * v;
    if (v < 0.727272f) {
        v -= 0.545454f;
        return 7.5625f * v * v + 0.75f;
    }
    if (v < 0.90909f) {
        v -= 0.818181f;
        return 7.5625f * v * v + 0.9375f;
    }
    v -= 0.9545454f;
    return 7.5625f * v * v + 0.984375f;
}

// A leg of 0.5 s gives 2 per second. A zero or negative duration gives 1000, so a frame of 0.016 s
// adds 16 and ends the leg at once instead of dividing by zero.
float PerSecond(float legDuration) {
    return legDuration > 0.0f ? 1.0f / legDuration : 1000.0f;
}

}  // namespace

void RD::Awake() {
    if (icon == nullptr) icon = GetComponent<ui::Image>();
}

void RD::Init() {
    if (icon != nullptr) icon->SetEnabled(false);
    step = -1;
    SetEnabled(false);
}

// Calling this during a flight abandons it and starts again at the centre.
void RD::Refresh(const std::string& iconName, const Vector3& center, const Vector3& stayAt,
                 const Vector3& targetAt) {
    if (icon != nullptr) {
        icon->SetEnabled(true);
        ImageEx::SetSpriteWithBuffer(icon, iconName);
        ImageEx::SetAlpha(icon, 0.0f);
    }
    transform()->SetPosition(center);
    stay = stayAt;
    target = targetAt;
    step = 0;
    from = transform()->position();
    to = stay;
    mFactor = 0.0f;
    // Makes the next Update set the start time, so the delay is counted from that frame and not
    // from this call.
    mStarted = false;
    mAmountPerDelta = PerSecond(fadeDuration);
    mDelay = Random::Range(fadeMinDelay, fadeMaxDelay);
    SetEnabled(true);
}

float RD::Ease(Method m, float factor) const {
    const float f = Mathf::Clamp01(factor);
    constexpr float halfPi = Mathf::PI * 0.5f;
    constexpr float twoPi = Mathf::PI * 2.0f;
    float e = f;
    switch (m) {
        case Method::Linear:
            break;
        // At 0.5 this gives about 0.293, and squaring it for the steeper form gives about 0.086.
        case Method::EaseIn:
            e = 1.0f - std::cos(f * halfPi);
            if (steeperCurves) e *= e;
            break;
        case Method::EaseOut: {
            const float s = std::sin(f * halfPi);
            e = steeperCurves ? 1.0f - (1.0f - s) * (1.0f - s) : s;
            break;
        }
        // At 0.25 this gives about 0.091. The steeper form squares the distance to the nearer end,
        // which gives about 0.017.
        case Method::EaseInOut:
            e = f - std::sin(twoPi * f) / twoPi;
            if (steeperCurves) {
                const float b = 2.0f * e - 1.0f;
                const float c = 1.0f - std::abs(b);
                e = b >= 0.0f ? (1.0f - c * c) * 0.5f + 0.5f : 0.5f - (1.0f - c * c) * 0.5f;
            }
            break;
        // Reaches the end early and bounces there; the next case mirrors it and bounces at the
        // start.
        case Method::BounceIn:
            e = Bounce(f);
            break;
        case Method::BounceOut:
            e = 1.0f - Bounce(1.0f - f);
            break;
    }
    // The curve's result is not clamped, so a value outside 0..1 carries the icon beyond the leg's
    // end points.
    if (animationCurve.length() > 0) e = animationCurve.Evaluate(e);
    return e;
}

void RD::Place(Method m) {
    const float e = Ease(m, mFactor);
    transform()->SetPosition(from * (1.0f - e) + to * e);
}

void RD::BeginLeg(int nextStep, float legDuration, float minLegDelay, float maxLegDelay, const Vector3& end) {
    mStarted = false;
    mFactor = 0.0f;
    step = nextStep;
    mAmountPerDelta = PerSecond(legDuration);
    mDelay = Random::Range(minLegDelay, maxLegDelay);
    // Starts from where the icon really stands, since the previous leg stops at its last factor
    // not above 1 and may fall just short of its end.
    from = transform()->position();
    to = end;
}

void RD::Update() {
    // Both readings must come from the same clock, or the delay and the movement would disagree
    // while time is scaled.
    const float now = ignoreTimeScale ? Time::unscaledTime() : Time::time();
    const float delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!mStarted) {
        mStarted = true;
        mStartTime = now + mDelay;
    }
    if (now < mStartTime) return;
    // A new leg makes its first advance in the frame the previous one ended.
    if (step == 0) {
        mFactor += delta * mAmountPerDelta;
        if (mFactor <= 1.0f) {
            Place(fadeMethod);
            ImageEx::SetAlpha(icon, mFactor);
        } else {
            ImageEx::SetAlpha(icon, 1.0f);
            // The drop is measured from the current position, not from stay, so it is downDistance
            // long wherever the pop stopped.
            BeginLeg(1, downDuration, downMinDelay, downMaxDelay,
                     transform()->position() - Vector3(0.0f, downDistance, 0.0f));
        }
    }
    if (step == 1) {
        mFactor += delta * mAmountPerDelta;
        if (mFactor <= 1.0f) {
            Place(downMethod);
        } else {
            BeginLeg(2, duration, minDelay, maxDelay, target);
        }
    }
    if (step == 2) {
        mFactor += delta * mAmountPerDelta;
        if (mFactor <= 1.0f) {
            Place(method);
        } else {
            step = -1;
            ImageEx::SetAlpha(icon, 0.0f);
            SetEnabled(false);
        }
    }
}
