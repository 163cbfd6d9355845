/*
 * Switches the parts a glow may have, a renderer, an animation and a particle system, on or off
 * together through SetVisible. Each part may be null; Awake looks for a renderer and an animation
 * among the children, while the particle system has to be assigned.
 */
#include "character/Glow.h"

#include "engine/anim/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<Glow>("Glow")
        .Field("meshRenderer", &Glow::meshRenderer)
        .Field("anim", &Glow::anim)
        .Field("particle", &Glow::particle);
    return true;
}();

}  // namespace

void Glow::Awake() {
    if (meshRenderer == nullptr) meshRenderer = GetComponentInChildren<MeshRenderer>(true);
    if (anim == nullptr) anim = GetComponentInChildren<Animation>(true);
}

void Glow::Reset() {
    meshRenderer = GetComponentInChildren<MeshRenderer>(true);
    anim = GetComponentInChildren<Animation>(true);
}

// The component's own enabled state follows visible only if at least one part is set.
void Glow::SetVisible(bool visible) {
    if (meshRenderer != nullptr) {
        meshRenderer->SetEnabled(visible);
        SetEnabled(visible);
    }
    if (anim != nullptr) {
        if (visible)
            anim->Play();
        else
            anim->Stop();
        SetEnabled(visible);
    }
    if (particle != nullptr) {
        if (visible)
            particle->Play();
        else
            particle->Stop();
        SetEnabled(visible);
    }
}
