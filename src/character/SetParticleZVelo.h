#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

class Game;

/// Keeps a particle effect upright and its particles as fast as the run.
class SetParticleZVelo : public engine::Behaviour {
public:
    Game* _game = nullptr;
    engine::ParticleSystem* _particleSystem = nullptr;
    float _speedMultiplier = 1.0f;

    void Awake() override;
    void Update() override;
};
