#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

/// How a particle value is given.
enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

/// A particle value: a constant or a curve scaled by a multiplier.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.0f;
    AnimationCurve curve;
    float curveMultiplier = 1.0f;
};

/// A particle effect as state (headless): whether it plays and emits, its emission rate, and the
/// number of particles alive, which rises while it emits and falls to 0 over the particles' lifetime
/// once it stops.
class ParticleSystem : public Behaviour {
public:
    /// Seconds a particle lives.
    float startLifetime = 1.0f;

    /// Starts playing and emitting (the object is not activated).
    void Play();
    /// Stops emitting; particles already emitted live out their lifetime.
    void Stop();
    /// Whether it plays (emitting, or particles alive after a stop).
    bool isPlaying() const { return playing_; }
    /// Whether it emits.
    bool isEmitting() const { return emitting_; }
    /// The particles alive now.
    int particleCount() const { return static_cast<int>(particles_); }
    /// How many times Play was called.
    int playCount() const { return playCount_; }
    /// The emission rate over time.
    const MinMaxCurve& rateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(const MinMaxCurve& value) { rateOverTime_ = value; }

    void Update() override;

private:
    MinMaxCurve rateOverTime_{ParticleSystemCurveMode::Constant, 10.0f, {}, 1.0f};
    bool playing_ = false;
    bool emitting_ = false;
    float particles_ = 0.0f;
    float emitTime_ = 0.0f;
    int playCount_ = 0;
};

}  // namespace engine
