#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}  // namespace engine

/// Keeps an effect on its target with a smoothed sideways follow (the jetpack's left exhaust).
class ParticleFollow : public engine::Behaviour {
public:
    /// The followed transform.
    engine::Transform* Target = nullptr;
    /// The smoothing time of the sideways follow, in seconds.
    float TweenTime = 0.1f;
    /// The velocity kept by the smoothing.
    float tweenVelocity = 0.0f;

    /// Its object starts switched off.
    void Awake() override;
    void OnEnable() override { tweenVelocity = 0.0f; }
    void OnDisable() override { tweenVelocity = 0.0f; }
    /// After every object has moved: the target's height and depth, the smoothed sideways position.
    void LateUpdate() override;
};
