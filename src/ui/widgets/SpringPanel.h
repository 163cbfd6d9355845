#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

/// Springs a scroll panel's local position towards a target on the unscaled clock, then reports.
class SpringPanel : public engine::Behaviour {
public:
    engine::Vector3 target;
    float strength = 10.0f;
    /// Called after the snap onto the target.
    std::function<void()> onFinished;

    /// The spring reporting its arrival, or null.
    static inline SpringPanel* current = nullptr;

    void Update() override { AdvanceTowardsPosition(); }
    /// One frame of the spring.
    virtual void AdvanceTowardsPosition();

    /// Takes or adds the object's spring, aims it at `pos` and enables it; callers set onFinished.
    static SpringPanel* Begin(engine::GameObject* go, const engine::Vector3& pos, float strength);
};
