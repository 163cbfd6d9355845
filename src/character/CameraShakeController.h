#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

/// A random positional shake that runs down over ShakeLength seconds after each Shake().
class CameraShakeController : public engine::Behaviour {
public:
    /// 0 right after Shake(), 1 at rest (no shake).
    float AnimationTime = 1.0f;
    float ShakeIntensity = 1.0f;
    float ShakeLength = 0.5f;
    /// The accumulated random offset since the last Shake().
    engine::Vector3 diff;

    /// Starts a shake from zero offset.
    void Shake() {
        AnimationTime = 0.0f;
        diff = engine::Vector3::zero();
    }
    /// This frame's position offset.
    engine::Vector3 UpdateShakeController();
};
