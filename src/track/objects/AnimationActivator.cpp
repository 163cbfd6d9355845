/*
 * Ties one animation to its track piece: Awake settles which animation to drive and subscribes
 * through BaseO, after which activation plays it and deactivation stops it.
 */
#include "track/objects/AnimationActivator.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<AnimationActivator>("AnimationActivator")
        .Field("anim", &AnimationActivator::anim);
    return true;
}();

}  // namespace

void AnimationActivator::Awake() {
    if (anim == nullptr) anim = gameObject()->GetComponentInChildren<Animation>(true);
    BaseO::Awake();
    // Called directly so that an animation left enabled in the scene does not run before the first
    // activation.
    OnDeactivate();
}

void AnimationActivator::OnActivate() {
    if (anim == nullptr) return;
    anim->SetEnabled(true);
    anim->Play();
}

void AnimationActivator::OnDeactivate() {
    if (anim == nullptr) return;
    anim->Stop();
    anim->SetEnabled(false);
}
