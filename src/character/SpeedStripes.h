#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

/// The speed stripes around the runner: on for a headstart flight and a sprint, off otherwise.
class SpeedStripes : public engine::Behaviour {
public:
    engine::GameObject* sprint = nullptr;
    std::vector<engine::ParticleSystem*> _particles;

    /// Subscribes to the jetpack, the runner's sprint and the top-menu sequence; starts off.
    void Start() override;
    void OnDestroy() override;
    void Activate();
    void Deactivate();
    void OnStartFlypack(bool isHeadstart);
    void OnStopFlypack();
    void OnStopTuboHeadstart();
    void OnStartSprint();
    void OnEndSprint();
    void Reset();

private:
    void Subscribe(bool on);
};
