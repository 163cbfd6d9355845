#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

/// A random rotational wobble that runs down over WobbleLength seconds after each Wobble().
class CameraWobbleController : public engine::Behaviour {
public:
    /// 0 right after Wobble(), 1 at rest.
    float AnimationTime = 1.0f;
    float WobbleIntensity = 1.0f;
    float WobbleLength = 0.5f;

    void Wobble() { AnimationTime = 0.0f; }
    /// This frame's rotation offset as Euler angles in degrees.
    engine::Vector3 UpdateWobbleController();
};
