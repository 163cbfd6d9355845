/*
 * Reads both clocks once per step and hands each active player the one it runs on, so players of a
 * group share the same delta.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Time.h"

namespace engine::detail {

AnimationSystem& AnimationSystem::Get() {
    static AnimationSystem system;
    static bool registered = false;
    if (!registered) {
        // Set before AddSystem, so a nested call to Get would not register the system twice.
        registered = true;
        Engine::AddSystem(&system);
    }
    return system;
}

void AnimationSystem::OnAnimation() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // An Animation added by a callback waits for the next step, but an Animator added here is
    // still advanced, as its list is copied later.
    animations_.ForEach([&](Animation* a) {
        if (a->isActiveAndEnabled()) a->Advance(scaled);
    });
    animators_.ForEach([&](Animator* a) {
        if (!a->isActiveAndEnabled()) return;
        if (a->updateMode() == AnimatorUpdateMode::UnscaledTime) {
            a->Update(unscaled);
        } else {
            a->Update(scaled);
        }
    });
    directors_.ForEach([&](PlayableDirector* d) {
        if (!d->isActiveAndEnabled()) return;
        switch (d->timeUpdateMode()) {
            case DirectorUpdateMode::GameTime:
                d->Advance(scaled);
                break;
            case DirectorUpdateMode::UnscaledGameTime:
                d->Advance(unscaled);
                break;
            default:
                break;
        }
    });
}

void AnimationSystem::OnReset() {
    // ForEach checks items before each call, so clearing them also ends a walk in progress.
    animations_.items.clear();
    animators_.items.clear();
    directors_.items.clear();
}

}  // namespace engine::detail
