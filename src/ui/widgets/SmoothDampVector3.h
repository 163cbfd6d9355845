#pragma once

#include "engine/math/Vector3.h"

/// A 3D value that follows a target with the engine's critically damped smoothing, one step per
/// Update, on scaled time.
class SmoothDampVector3 {
public:
    SmoothDampVector3(const engine::Vector3& value, float smoothTime)
        : smoothTime_(smoothTime), target_(value), value_(value) {}

    float smoothTime() const { return smoothTime_; }
    void SetSmoothTime(float v) { smoothTime_ = v; }
    const engine::Vector3& target() const { return target_; }
    void SetTarget(const engine::Vector3& v) { target_ = v; }
    const engine::Vector3& value() const { return value_; }
    void SetValue(const engine::Vector3& v) { value_ = v; }
    const engine::Vector3& velocity() const { return velocity_; }
    void SetVelocity(const engine::Vector3& v) { velocity_ = v; }

    /// Moves each axis of the value towards the target.
    void Update();

private:
    float smoothTime_;
    engine::Vector3 target_;
    engine::Vector3 value_;
    engine::Vector3 velocity_;
};
