#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

/// Lays a row of cloud sprites once along the sky when the scene starts.
class Clouds : public engine::Behaviour {
public:
    float skyLength = 1700.0f;
    float cloudDistance = 200.0f;
    int numberOfClouds = 10;
    float cloudSize = 50.0f;
    engine::GameObject* cloudPrefab = nullptr;

    void Awake() override;
};
