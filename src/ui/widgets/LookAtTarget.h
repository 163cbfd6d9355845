#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

/// Turns towards a target at the end of each frame.
class LookAtTarget : public engine::Behaviour {
public:
    engine::Transform* target = nullptr;
    float speed = 8.0f;
    engine::Transform* mTrans = nullptr;

    void Start() override;
    void LateUpdate() override;
};
