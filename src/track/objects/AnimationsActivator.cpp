/*
 * Ties a list of animations to its track piece: Awake settles the list and subscribes through
 * BaseO, after which activation plays the entries and deactivation stops them.
 */
#include "track/objects/AnimationsActivator.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<AnimationsActivator>("AnimationsActivator")
        .Field("animations", &AnimationsActivator::animations);
    return true;
}();

}  // namespace

void AnimationsActivator::Awake() {
    // The search runs only for an empty list, so a list set in the scene is taken as it is and not
    // extended.
    if (animations.empty()) animations = gameObject()->GetComponentsInChildren<Animation>(true);
    BaseO::Awake();
    OnDeactivate();
}

void AnimationsActivator::OnActivate() {
    for (Animation* a : animations) {
        if (a == nullptr) continue;
        a->SetEnabled(true);
        a->Play();
    }
}

void AnimationsActivator::OnDeactivate() {
    for (Animation* a : animations) {
        if (a == nullptr) continue;
        a->Stop();
        a->SetEnabled(false);
    }
}
