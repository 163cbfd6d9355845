#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// Keeps one object's world x on another's.
class SyncPositionHelper : public engine::Behaviour {
public:
    engine::GameObject* fromObject = nullptr;
    engine::Transform* fromTransform = nullptr;
    engine::GameObject* toObject = nullptr;
    engine::Transform* toTransform = nullptr;

    void Start() override;
    void LateUpdate() override;
};
