#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}  // namespace engine

/// Keeps its object at the followed object's lane position (its x and height), at its own depth.
class GuardSwitchLane : public engine::Behaviour {
public:
    /// Not read.
    float guardXSmoothTime = 1.0f;
    /// The object to follow.
    engine::Transform* character = nullptr;

    void Update() override;
};
