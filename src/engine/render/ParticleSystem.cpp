#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"

namespace engine {

namespace {
const bool registered = [] {
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem").Field("startLifetime", &ParticleSystem::startLifetime);
    return true;
}();
}  // namespace

void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    emitTime_ = 0.0f;
    ++playCount_;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Update() {
    if (!playing_) return;
    const float dt = Time::deltaTime();
    const float life = std::max(startLifetime, 1e-3f);
    if (emitting_) {
        const float rate = rateOverTime_.mode == ParticleSystemCurveMode::Curve
                               ? rateOverTime_.curve.Evaluate(emitTime_) * rateOverTime_.curveMultiplier
                               : rateOverTime_.constant;
        emitTime_ += dt;
        // Alive particles settle at rate x lifetime while emitting.
        particles_ = std::min(particles_ + std::max(rate, 0.0f) * dt, std::max(rate, 0.0f) * life);
    } else {
        particles_ = std::max(0.0f, particles_ - particles_ * dt / life - dt);
        if (particles_ <= 0.0f) playing_ = false;
    }
}

}  // namespace engine
