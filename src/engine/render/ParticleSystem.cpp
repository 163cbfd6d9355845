/*
 * Simulates particles as a bare list of remaining lifetimes in seconds, fed by an emission clock.
 * Play, Stop, Clear and Pause go through Apply to ApplyOwn, on this system alone or on its
 * object's whole subtree, while Advance and Simulate move time on through Step. Changes made on
 * these paths are followed by Track, which adds the system to the RenderSystem or removes it when
 * IsAlive changes. The float settings get fallbacks for non-finite values where they are read, and
 * a duration below 0.05 counts as 0.05.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ComponentRegistration.h"

namespace engine {

namespace {

// Room for particles is made at most this large up front.
constexpr int kMostParticles = 100000;

float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

// Scene files give the modules' values as flat fields ("duration", "rateOverTime", ...).
template <class V, class Set>
auto Setting(Set set) {
    return [set](ParticleSystem& p, const SceneJson& v, LoadContext& ctx) {
        V value{};
        // Decoding comes before set, so a value that fails to read leaves the module unchanged.
        if (!FieldCodec<V>::Read(v, value, ctx)) return false;
        set(p, value);
        return true;
    };
}

const bool registered = [] {
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem")
        .Custom("duration", Setting<float>([](ParticleSystem& p, float v) { p.main().duration = v; }))
        .Custom("loop", Setting<bool>([](ParticleSystem& p, bool v) { p.main().loop = v; }))
        .Custom("playOnAwake", Setting<bool>([](ParticleSystem& p, bool v) { p.main().playOnAwake = v; }))
        .Custom("maxParticles", Setting<int>([](ParticleSystem& p, int v) {
                    p.main().maxParticles = v;
                    p.ReserveParticles();
                }))
        .Custom("simulationSpeed",
                Setting<float>([](ParticleSystem& p, float v) { p.main().simulationSpeed = v; }))
        .Custom("startLifetime",
                Setting<float>([](ParticleSystem& p, float v) { p.main().startLifetime = v; }))
        .Custom("startSpeed", Setting<float>([](ParticleSystem& p, float v) { p.main().startSpeed = v; }))
        .Custom("emission", Setting<bool>([](ParticleSystem& p, bool v) { p.emission().enabled = v; }))
        .Custom("rateOverTime",
                Setting<float>([](ParticleSystem& p, float v) { p.emission().rateOverTime = v; }));
    return true;
}();

}  // namespace

// Modes other than Constant all sample the curve. A non-finite result becomes 0, which Step takes
// as no emission or no particle.
float MinMaxCurve::Evaluate(float t) const {
    const float v =
        mode == ParticleSystemCurveMode::Constant ? constant : curve.Evaluate(t) * curveMultiplier;
    return Finite(v, 0.0f);
}

// Only the number the current mode uses is changed; a non-finite value falls back on multiplier().
void MinMaxCurve::SetMultiplier(float value) {
    value = Finite(value, multiplier());
    if (mode == ParticleSystemCurveMode::Constant) {
        constant = value;
    } else {
        curveMultiplier = value;
    }
}

// Only the settings are copied. Particles, clock and tracked_ are not taken over, since the
// RenderSystem was given the other object's pointer and not this one's.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other), main_(other.main_), emission_(other.emission_) {
    ReserveParticles();
}

// A negative maximum becomes 0, as the cast would turn it into a huge size. With maxParticles at
// 250000, room is made for 100000; Step still allows 250000 and the vector grows as needed.
void ParticleSystem::ReserveParticles() {
    lifetimes_.reserve(static_cast<size_t>(std::clamp(main_.maxParticles, 0, kMostParticles)));
}

ParticleSystem::~ParticleSystem() {
    // The RenderSystem was handed a raw pointer, which must not outlive the object.
    if (tracked_) detail::RenderSystem::Get().Remove(this);
}

void ParticleSystem::Track() {
    const bool alive = IsAlive();
    // Acting only on a change keeps Add and Remove paired.
    if (alive == tracked_) return;
    tracked_ = alive;
    if (alive) {
        detail::RenderSystem::Get().Add(this);
    } else {
        detail::RenderSystem::Get().Remove(this);
    }
}

void ParticleSystem::ApplyOwn(Op op) {
    switch (op) {
        case Op::Play:
            // An inactive system ignores Play; the other operations still apply to it.
            if (!isActiveAndEnabled()) return;
            ++playCount_;
            // Resuming keeps the clock and the fraction in toEmit_; only a system that was not
            // playing starts from zero. Play on a running one just raises playCount_.
            if (paused_) {
                paused_ = false;
            } else if (!playing_) {
                playing_ = true;
                emitting_ = true;
                time_ = 0.0f;
                toEmit_ = 0.0f;
                ReserveParticles();
            }
            break;
        case Op::Stop:
        case Op::StopClear:
            playing_ = false;
            paused_ = false;
            emitting_ = false;
            time_ = 0.0f;
            toEmit_ = 0.0f;
            // A plain Stop leaves the living particles to age out in Step.
            if (op == Op::StopClear) lifetimes_.clear();
            break;
        case Op::Clear:
            lifetimes_.clear();
            break;
        case Op::Pause:
            if (playing_ || !lifetimes_.empty()) paused_ = true;
            break;
    }
    Track();
}

void ParticleSystem::Apply(Op op, bool withChildren) {
    if (!withChildren) {
        ApplyOwn(op);
        return;
    }
    // Walked in place, in the order the systems would be listed (an effect is started and stopped in
    // the middle of a run, and a list of them would ask for memory each time).
    struct Walk {
        static void Run(const GameObject* go, Op op) {
            const auto& components = go->components();
            for (size_t i = 0; i < components.size(); ++i) {
                auto* p = dynamic_cast<ParticleSystem*>(components[i].get());
                if (p != nullptr && !p->IsDestroyPending()) p->ApplyOwn(op);
            }
            for (Transform* child : go->transform()->children())
                Run(child->gameObject(), op);
        }
    };
    Walk::Run(gameObject(), op);
}

void ParticleSystem::Play(bool withChildren) {
    Apply(Op::Play, withChildren);
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    Apply(behavior == ParticleSystemStopBehavior::StopEmittingAndClear ? Op::StopClear : Op::Stop,
          withChildren);
}

void ParticleSystem::Clear(bool withChildren) {
    Apply(Op::Clear, withChildren);
}

void ParticleSystem::Pause(bool withChildren) {
    Apply(Op::Pause, withChildren);
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    std::vector<ParticleSystem*> systems;
    if (withChildren) {
        systems = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
    } else {
        systems.push_back(this);
    }
    t = std::max(0.0f, Finite(t, 0.0f));
    for (ParticleSystem* p : systems) {
        // Without restart, a stopped system starts emitting from its current clock, while one
        // whose single cycle is over but still has particles emits nothing more.
        if (restart) {
            p->lifetimes_.clear();
            p->time_ = 0.0f;
            p->toEmit_ = 0.0f;
            p->emitting_ = true;
        } else if (!p->playing_) {
            p->emitting_ = true;
        }
        p->playing_ = true;
        p->paused_ = false;
        // Small steps, so that particles born early in the span age as they would have frame by frame.
        const float chunk = std::max(Time::fixedDeltaTime(), t / 10000.0f);
        // The chunk grows with t to keep the loop to about 10000 steps: with a fixed step of 0.02,
        // t = 1 takes about 50 steps and t = 1000 uses chunks of 0.1.
        for (float left = t; left > 0.0f; left -= chunk)
            p->Step(std::min(chunk, left));
        // Left paused, so Advance does not move it on until Play resumes it.
        p->paused_ = p->playing_ || !p->lifetimes_.empty();
        p->Track();
    }
}

// Moves the clock without emitting or ageing anything for the skipped time. With a duration of 5,
// 7 becomes 5; a non-finite value keeps the current time.
void ParticleSystem::SetTime(float seconds) {
    time_ = std::clamp(Finite(seconds, time_), 0.0f, std::max(0.05f, Finite(main_.duration, 5.0f)));
}

void ParticleSystem::OnEnable() {
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    ApplyOwn(Op::StopClear);
}

void ParticleSystem::Advance(float dt) {
    if (paused_) return;
    Step(dt);
    Track();
}

void ParticleSystem::Step(float dt) {
    dt *= std::max(0.0f, Finite(main_.simulationSpeed, 1.0f));
    // Written this way round to catch NaN as well. A negative speed counts as 0 and so freezes the
    // system.
    if (!(dt > 0.0f)) return;
    // Ageing runs even when the system is not playing, and before emission, so a particle born in
    // this step keeps its full lifetime until the next one.
    std::erase_if(lifetimes_, [dt](float& left) { return (left -= dt) <= 0.0f; });
    if (!playing_) return;
    if (emitting_) {
        const float duration = std::max(0.05f, Finite(main_.duration, 5.0f));
        const size_t cap = static_cast<size_t>(std::max(0, main_.maxParticles));
        float remaining = dt;
        // Splits dt at the end of a cycle: with a looping duration of 5, time_ at 4.9 and dt 0.3,
        // a slice of 0.1 is followed by a wrap to 0 and a slice of 0.2.
        while (remaining > 0.0f) {
            const float step = std::min(remaining, std::max(0.0f, duration - time_));
            const float at = time_ / duration;
            const float rate = emission_.enabled ? std::max(0.0f, emission_.rateOverTime.Evaluate(at)) : 0.0f;
            // Fractions carry over: a rate of 10 with steps of 0.016 adds 0.16 a step, so the
            // first particle comes on the seventh step and 0.12 remains.
            toEmit_ += rate * step;
            const float lifetime = main_.startLifetime.Evaluate(at);
            while (toEmit_ >= 1.0f) {
                toEmit_ -= 1.0f;
                // At the cap a particle is dropped, not owed, as toEmit_ has already been reduced.
                if (lifetimes_.size() < cap && lifetime > 0.0f) lifetimes_.push_back(lifetime);
            }
            time_ += step;
            remaining -= step;
            if (time_ >= duration) {
                if (main_.loop) {
                    time_ = 0.0f;
                } else {
                    time_ = duration;
                    emitting_ = false;
                    break;
                }
            }
        }
    }
    // A finished single cycle plays on only while its particles live.
    if (!emitting_ && lifetimes_.empty()) playing_ = false;
}

}  // namespace engine
