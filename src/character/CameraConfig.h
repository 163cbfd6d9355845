#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

/// One camera set-up of the follow camera: offsets in the followed rotation's frame, field of view and
/// the sideways clamp.
class CameraConfig {
public:
    engine::Vector3 PositionOffset;
    engine::Vector3 LookAtOffset;
    float cameraFOV = 0.0f;
    /// x the leftmost (negative), y the rightmost sideways position followed.
    engine::Vector2 CameraClamp;

    /// Copies the values of `other` into this record.
    void ApplyNewConfig(const CameraConfig& other) { *this = other; }
    /// Every component := a + (b - a) * t, t unclamped.
    void Lerp(const CameraConfig& a, const CameraConfig& b, float t);
};
