/*
 * Copies the animation's playing state to the emission switch of each listed particle system on
 * every update, so other code need not start or stop them.
 */
#include "ui/widgets/DealParticleDoublePlay.h"

#include "engine/anim/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<DealParticleDoublePlay>("DealParticleDoublePlay")
        .Field("particles", &DealParticleDoublePlay::particles)
        .Field("selfAnimation", &DealParticleDoublePlay::selfAnimation);
    return true;
}();
}  // namespace

void DealParticleDoublePlay::Update() {
    // An unset animation counts as not playing, which keeps emission off.
    const bool playing = selfAnimation != nullptr && selfAnimation->isPlaying();
    for (ParticleSystem* ps : particles)
        if (ps != nullptr) ps->emission().enabled = playing;
}
