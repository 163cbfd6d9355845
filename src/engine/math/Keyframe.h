#pragma once

namespace engine {

/// One key of an AnimationCurve: a value at a time with the slopes (value per second) of the curve
/// arriving at and leaving the key. An infinite tangent makes the segment it bounds a step.
struct Keyframe {
    /// Time of the key.
    float time = 0.0f;
    /// Value at the key.
    float value = 0.0f;
    /// Slope arriving from the previous key.
    float inTangent = 0.0f;
    /// Slope leaving towards the next key.
    float outTangent = 0.0f;

    /// A flat key at time 0 with value 0.
    constexpr Keyframe() = default;
    /// A key with flat tangents.
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    /// A key with the given tangents.
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

}  // namespace engine
