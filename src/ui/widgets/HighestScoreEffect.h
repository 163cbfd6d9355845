#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

/// A best-score banner: slides in along its curve, bursts its particles, waits, and slides out.
class HighestScoreEffect : public engine::Behaviour {
public:
    engine::Transform* curTrans = nullptr;
    engine::ParticleSystem* particle = nullptr;
    float animatingDuration = 0.5f;
    float waitingDuration = 1.0f;
    float startPosX = 600.0f;
    engine::AnimationCurve curve;
    bool animatingIn = false;
    bool animatingOut = false;
    float time = 0.0f;

    void Awake() override;
    void Update() override;
    /// Hides the banner and stops its frame steps.
    void Restart();
    /// Starts the banner from its place off the screen.
    void Begain();

private:
    void SetX(float x);
};
