#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

/// How a particle value is given: one number, or a curve over the system's duration.
enum class ParticleSystemCurveMode { Constant = 0, Curve = 1 };

/// What Stop does with the particles already out.
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

/// A particle value: a constant, or a curve over normalised system time times a multiplier.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.0f;
    AnimationCurve curve;
    float curveMultiplier = 1.0f;

    MinMaxCurve() = default;
    /// A constant value.
    MinMaxCurve(float value) : constant(value) {}  // NOLINT: a number is a constant curve
    /// A curve scaled by `multiplier`.
    MinMaxCurve(float multiplier, AnimationCurve c)
        : mode(ParticleSystemCurveMode::Curve), curve(std::move(c)), curveMultiplier(multiplier) {}
    /// The value at normalised time t (0..1).
    float Evaluate(float t) const;
    /// The constant, or the curve's multiplier.
    float multiplier() const {
        return mode == ParticleSystemCurveMode::Constant ? constant : curveMultiplier;
    }
    /// Sets the constant, or the curve's multiplier.
    void SetMultiplier(float value);
};

/// A particle effect as data: it plays for `duration` seconds (again and again when looping),
/// emits `rateOverTime` particles a second while emission is on, and each particle lives its start
/// lifetime. Particles are counted, not drawn. It advances by scaled time times the simulation
/// speed after LateUpdate.
class ParticleSystem : public Behaviour {
public:
    /// Settings of the whole system.
    struct MainModule {
        /// Seconds of one cycle (at least 0.05).
        float duration = 5.0f;
        /// Whether a cycle starts over at its end.
        bool loop = true;
        /// Whether the system plays when its object becomes active.
        bool playOnAwake = true;
        /// The most particles alive at once.
        int maxParticles = 1000;
        /// Playback speed: 1 normal, 0 frozen.
        float simulationSpeed = 1.0f;
        /// Seconds each new particle lives.
        MinMaxCurve startLifetime{5.0f};
        /// The speed of each new particle (kept as data).
        MinMaxCurve startSpeed{5.0f};
        float startLifetimeMultiplier() const { return startLifetime.multiplier(); }
        void SetStartLifetimeMultiplier(float value) { startLifetime.SetMultiplier(value); }
        float startSpeedMultiplier() const { return startSpeed.multiplier(); }
        void SetStartSpeedMultiplier(float value) { startSpeed.SetMultiplier(value); }
    };
    /// Settings of the emission.
    struct EmissionModule {
        /// Whether particles are emitted at all.
        bool enabled = true;
        /// Particles a second.
        MinMaxCurve rateOverTime{10.0f};
        float rateOverTimeMultiplier() const { return rateOverTime.multiplier(); }
        void SetRateOverTimeMultiplier(float value) { rateOverTime.SetMultiplier(value); }
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }

    /// Starts (or resumes after Pause) this system and, with children, those below it. Systems on
    /// inactive objects do not start.
    void Play(bool withChildren = true);
    /// Stops emitting; with StopEmittingAndClear the particles go too, else they live out their time.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    /// Removes every particle (playing goes on).
    void Clear(bool withChildren = true);
    /// Holds everything where it is.
    void Pause(bool withChildren = true);
    /// Advances by `t` seconds at once (from a fresh start when `restart`), then holds (paused).
    void Simulate(float t, bool withChildren = true, bool restart = true);

    /// Whether it plays (false once stopped or paused; a finished non-looping system stops playing
    /// when its last particle dies).
    bool isPlaying() const { return playing_ && !paused_; }
    /// Whether it emits now.
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    /// Whether it is paused.
    bool isPaused() const { return paused_; }
    /// How many times Play reached it while active, since creation.
    int playCount() const { return playCount_; }
    /// Whether it is neither playing nor paused.
    bool isStopped() const { return !playing_ && !paused_; }
    /// Whether it plays or still has particles.
    bool IsAlive() const { return playing_ || paused_ || !lifetimes_.empty(); }
    /// The particles alive now.
    int particleCount() const { return static_cast<int>(lifetimes_.size()); }
    /// Seconds into the current cycle.
    float time() const { return time_; }
    /// Moves within the cycle (clamped to the duration).
    void SetTime(float seconds);

    /// Makes room for `maxParticles` particles: done when the limit is loaded and when the system is
    /// copied, so that its first Play in the middle of a run asks for no memory.
    void ReserveParticles();

    void OnEnable() override;
    void OnDisable() override;

    /// Advances by scaled seconds (the presentation step calls it).
    void Advance(float dt);

private:
    enum class Op { Play, Stop, StopClear, Clear, Pause };
    void Apply(Op op, bool withChildren);
    void ApplyOwn(Op op);
    void Step(float dt);
    void Track();

    MainModule main_;
    EmissionModule emission_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    int playCount_ = 0;
    float time_ = 0.0f;
    float toEmit_ = 0.0f;
    bool tracked_ = false;
    std::vector<float> lifetimes_;  // seconds left for each particle
};

template <>
struct EnumTable<ParticleSystemStopBehavior> {
    static constexpr std::pair<ParticleSystemStopBehavior, const char*> entries[] = {
        {ParticleSystemStopBehavior::StopEmittingAndClear, "StopEmittingAndClear"},
        {ParticleSystemStopBehavior::StopEmitting, "StopEmitting"},
    };
};

template <>
struct EnumTable<ParticleSystemCurveMode> {
    static constexpr std::pair<ParticleSystemCurveMode, const char*> entries[] = {
        {ParticleSystemCurveMode::Constant, "Constant"},
        {ParticleSystemCurveMode::Curve, "Curve"},
    };
};

}  // namespace engine
