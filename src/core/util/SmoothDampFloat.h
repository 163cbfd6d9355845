#pragma once

/// A float that follows its target with critically damped smoothing, one step per frame.
class SmoothDampFloat {
public:
    /// Starts at `value` with the target there too.
    SmoothDampFloat(float value, float smoothTime);

    /// About how long reaching the target takes, in seconds.
    float SmoothTime() const { return smoothTime; }
    /// Changes the smoothing time.
    void SetSmoothTime(float v) { smoothTime = v; }
    /// Where the value is heading.
    float Target() const { return target; }
    /// Changes the target.
    void SetTarget(float v) { target = v; }
    /// The current value.
    float Value() const { return value; }
    /// Sets the value at once.
    void SetValue(float v) { value = v; }

    /// Moves the value toward the target over the frame's scaled duration (no speed limit); a result
    /// that is not a number is discarded.
    void Step();

private:
    float smoothTime;
    float target;
    float value;
    float valueSpeed = 0.0f;
};
