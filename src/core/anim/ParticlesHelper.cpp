/*
 * Collects the particle systems under its object at Awake and then drives them as a group. The
 * three lists are parallel: index i means the same system in each, so they must be filled and
 * cleared together. Play and Stop skip systems that are gone.
 */
#include "core/anim/ParticlesHelper.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<ParticlesHelper>("ParticlesHelper");
    return true;
}();
}  // namespace

void ParticlesHelper::Awake() {
    particles.clear();
    rates.clear();
    constants.clear();
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        particles.push_back(p);
        // Recorded before anything here changes the emission, since MoveTowards relies on the
        // constant taken at this point.
        rates.push_back(p->emission().rateOverTime);
        constants.push_back(p->emission().rateOverTime.constant);
    }
}

void ParticlesHelper::Play() {
    for (auto& p : particles)
        if (p) p->Play();
}

void ParticlesHelper::Stop() {
    for (auto& p : particles)
        if (p) p->Stop();
}

void ParticlesHelper::SetEmission(const AnimationCurve& curve) {
    for (size_t i = 0; i < particles.size(); ++i) {
        // Only the mode changes in the record; the curve goes into a copy, so the recorded curve
        // stays as Awake found it.
        rates[i].mode = ParticleSystemCurveMode::Curve;
        if (ParticleSystem* p = particles[i].Get()) {
            MinMaxCurve rate = rates[i];
            rate.curve = curve;
            p->emission().rateOverTime = rate;
        }
    }
}

void ParticlesHelper::MoveTowards(const ParticleSystem* particle) {
    if (particle != nullptr) (void)particle->particleCount();
    // Undoes SetEmission: the mode returns to constant, the rate to the saved number, and the
    // curve is emptied. A system recorded at 12 emits at 12 again.
    for (size_t i = 0; i < particles.size(); ++i) {
        rates[i].mode = ParticleSystemCurveMode::Constant;
        if (ParticleSystem* p = particles[i].Get()) {
            MinMaxCurve rate = rates[i];
            rate.constant = constants[i];
            rate.curve = AnimationCurve();
            p->emission().rateOverTime = rate;
        }
    }
}
