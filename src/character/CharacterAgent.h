#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

/// Steers a navigation agent towards a target each frame.
class CharacterAgent : public engine::Behaviour {
public:
    engine::NavMeshAgent* agent = nullptr;
    engine::Transform* target = nullptr;

    /// The agent's destination becomes the target's position.
    void Update() override;
};
