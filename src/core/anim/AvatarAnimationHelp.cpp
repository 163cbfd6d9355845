/*
 * Ties a particle system and a second animated object to one clip through events written into that
 * clip. OnStart hides both, Prepare writes the events, PlayParticle and PlayAnimation are the
 * reactions to them, and Finish cleans up. Either attachment may be missing.
 */
#include "core/anim/AvatarAnimationHelp.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {
// Switches the component's whole game object, and accepts null so callers can pass an unresolved
// reference.
void Show(Component* c, bool visible) {
    if (c != nullptr) c->gameObject()->SetActive(visible);
}
}  // namespace

void AvatarAnimationHelp::OnStart() {
    Show(particleSystem.Get(), false);
    Show(otherAnimation.Get(), false);
}

void AvatarAnimationHelp::Prepare() {
    if (!animationClip) return;
    // Clearing first keeps repeated calls from piling up duplicate events; it also removes events
    // that others put on the clip.
    animationClip->SetEvents({});
    if (ParticleSystem* ps = particleSystem.Get()) {
        Show(ps, false);
        AnimationEvent e;
        // Turns a frame number into seconds: frame 15 of a clip at 30 frames per second gives 0.5.
        e.time = static_cast<float>(atFramesForParticleSystem) / animationClip->frameRate();
        e.functionName = "PlayParticleSystem";
        e.argument = animationClip->name();
        animationClip->AddEvent(e);
    }
    if (Animation* other = otherAnimation.Get()) {
        AnimationEvent e;
        e.time = 0.0f;
        e.functionName = "PlayAnimation";
        e.argument = animationClip->name();
        animationClip->AddEvent(e);
        Show(other, false);
    }
}

void AvatarAnimationHelp::PlayAnimation() {
    Animation* other = otherAnimation.Get();
    if (other == nullptr || !otherClip) return;
    Show(other, true);
    // Adding only when the name is unknown lets the same clip be replayed without adding it again.
    if (!other->GetClip(otherClip->name())) other->AddClip(otherClip, otherClip->name());
    other->Play(otherClip->name());
}

void AvatarAnimationHelp::PlayParticle() {
    if (ParticleSystem* ps = particleSystem.Get()) {
        Show(ps, true);
        ps->Play();
    }
}

void AvatarAnimationHelp::Finish() {
    if (ParticleSystem* ps = particleSystem.Get()) {
        ps->Stop();
        Show(ps, false);
    }
    if (Animation* other = otherAnimation.Get();
        other != nullptr && other->gameObject()->name() == "@Ninja_idle2_daoju") {
        Show(other, false);
    }
}
