#pragma once

#include "engine/core/Behaviour.h"
#include "track/TrafficSystem.h"

namespace engine {
class GameObject;
}  // namespace engine

/// A light post of the street: shows the traffic system's state with its two lamps.
class TrafficLight : public engine::Behaviour {
public:
    engine::GameObject* redLight = nullptr;
    engine::GameObject* greenLight = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    /// Red lights the red lamp, green the green one; other states change nothing.
    void OnTrafficLightChange(TrafficSystem::State state);
};
