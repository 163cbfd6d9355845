/*
 * Passes clip requests by name to the object's animation component, which Awake looks up once and
 * both calls share.
 */
#include "character/CharacterAnimationControl.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<CharacterAnimationControl>("CharacterAnimationControl");
    return true;
}();

}  // namespace

void CharacterAnimationControl::Awake() {
    animationComponent = GetComponent<Animation>();
}

void CharacterAnimationControl::Play(const std::string& name) {
    // The pointer is null until Awake, so an earlier call is dropped silently, as it is on an
    // object without an animation.
    if (animationComponent != nullptr) animationComponent->Play(name);
}

void CharacterAnimationControl::Speed(const std::string& name, float speed) {
    if (animationComponent == nullptr) return;
    // An unknown name gives a null state, which is logged rather than dereferenced.
    if (AnimationState* state = (*animationComponent)[name]) {
        state->SetSpeed(speed);
    } else {
        Debug::LogWarning("CharacterAnimationControl: no clip \"" + name + "\"");
    }
}
