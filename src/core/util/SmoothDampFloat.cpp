/*
 * Moves a value smoothly towards its target, one frame per Step() call, carrying the speed between
 * calls.
 */
#include "core/util/SmoothDampFloat.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

SmoothDampFloat::SmoothDampFloat(float value, float smoothTime)
    : smoothTime(smoothTime), target(value), value(value) {}

void SmoothDampFloat::Step() {
    // A working copy, so a NaN result leaves both value and speed untouched.
    float speed = valueSpeed;
    const float next = engine::Mathf::SmoothDamp(
        value, target, speed, smoothTime, std::numeric_limits<float>::infinity(), engine::Time::deltaTime());
    if (std::isnan(next)) return;
    value = next;
    valueSpeed = speed;
}
