/*
 * Serves the fixed clock while a fixed step runs and the frame clock otherwise, and filters step
 * lengths and scales before they reach the shared state.
 */
#include "engine/core/Time.h"

#include <cmath>

namespace engine {

float Time::deltaTime() {
    return inFixedStep_ ? fixedDeltaTime_ : deltaTime_;
}
float Time::time() {
    return static_cast<float>(inFixedStep_ ? fixedTime_ : time_);
}

void Time::SetFixedDeltaTime(float value) {
    // A rejected value leaves the previous step length in force.
    if (value > 0.0f && std::isfinite(value)) fixedDeltaTime_ = value;
}

void Time::SetTimeScale(float value) {
    // NaN and infinity become 0 too.
    timeScale_ = (value > 0.0f && std::isfinite(value)) ? value : 0.0f;
}

void Time::Reset() {
    deltaTime_ = 0.0f;
    time_ = 0.0;
    unscaledDeltaTime_ = 0.0f;
    unscaledTime_ = 0.0;
    fixedDeltaTime_ = 1.0f / 60.0f;
    fixedTime_ = 0.0;
    frameCount_ = 0;
    timeScale_ = 1.0f;
    maximumDeltaTime_ = 1.0f / 3.0f;
    inFixedStep_ = false;
}

}  // namespace engine
