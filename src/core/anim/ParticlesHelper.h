#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"

/// Plays and stops every particle system below its object together, and switches their emission
/// between a curve and the constant rate each had when the helper was created.
class ParticlesHelper : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    /// Each system's rate over time as recorded at creation.
    std::vector<engine::MinMaxCurve> rates;
    /// Each recorded rate's constant.
    std::vector<float> constants;

    void Awake() override;
    void Play();
    void Stop();
    /// Drives every system's rate by `curve`, scaled by its recorded curve multiplier.
    void SetEmission(const engine::AnimationCurve& curve);
    /// Puts every system back on its recorded constant rate (only the argument's particle count is read).
    void MoveTowards(const engine::ParticleSystem* particle);
};
