#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

/// Lets its particle systems emit only while its animation plays.
class DealParticleDoublePlay : public engine::Behaviour {
public:
    std::vector<engine::ParticleSystem*> particles;
    engine::Animation* selfAnimation = nullptr;

    void Update() override;
};
