#pragma once

#include "engine/core/Behaviour.h"

/// The developer frame-rate display: the average over `updateInterval` frames.
class FPS : public engine::Behaviour {
public:
    int updateInterval = 30;
    float accum = 0.0f;
    float frameleft = 0.0f;
    float fps = 0.0f;

    void Update() override;
    /// Draws "{fps:F2} FPS".
    void LateUpdate() override;
};
