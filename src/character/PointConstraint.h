#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}  // namespace engine

/// Keeps its object under its master on the ground, half a unit down in its parent's space.
class PointConstraint : public engine::Behaviour {
public:
    engine::Transform* master = nullptr;
    engine::Transform* transformCached = nullptr;

    void Awake() override;
    void LateUpdate() override;
};
