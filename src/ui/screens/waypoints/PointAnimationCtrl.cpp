/*
 * Forwards clip and playback commands to two animations, `anim` and `follow`, either of which may
 * be null. Changes go through one helper that visits both, except Stop, while queries answer from
 * `anim` alone. Waypoint nodes add their clips during initialisation, play them by name, and may
 * remove them when the path ends.
 */
#include "ui/screens/waypoints/PointAnimationCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<PointAnimationCtrl>("PointAnimationCtrl")
        .Field("anim", &PointAnimationCtrl::anim)
        .Field("follow", &PointAnimationCtrl::follow);
    return true;
}();

// Tests each pointer at the time of the call, so commands given while no model exists simply do
// nothing.
template <class F>
void Each(Animation* anim, Animation* follow, F&& f) {
    if (anim != nullptr) f(*anim);
    if (follow != nullptr) f(*follow);
}

}  // namespace

void PointAnimationCtrl::Awake() {
    SetEnabled(false);
}

// Nodes are initialised again on each Play with an animation and each new model, so the clip may
// already be there. Each animation is checked by itself, since one can hold the clip while the
// other lacks it.
void PointAnimationCtrl::AddClip(const std::shared_ptr<AnimationClip>& clip) {
    if (!clip) return;
    Each(anim, follow, [&](Animation& a) {
        if (a.GetClip(clip->name()) == nullptr) a.AddClip(clip, clip->name());
    });
}

void PointAnimationCtrl::RemoveClip(const std::shared_ptr<AnimationClip>& clip) {
    if (!clip) return;
    Each(anim, follow, [&](Animation& a) {
        if (a.GetClip(clip->name()) != nullptr) a.RemoveClip(clip->name());
    });
}

void PointAnimationCtrl::Play(std::string_view name) {
    Each(anim, follow, [&](Animation& a) { a.Play(name); });
}

void PointAnimationCtrl::CrossFade(std::string_view name, float time) {
    Each(anim, follow, [&](Animation& a) { a.CrossFade(name, time); });
}

void PointAnimationCtrl::CrossFadeQueued(std::string_view name, float time) {
    Each(anim, follow, [&](Animation& a) { a.CrossFadeQueued(name, time); });
}

void PointAnimationCtrl::SetSpeed(std::string_view name, float speed) {
    Each(anim, follow, [&](Animation& a) {
        // An animation without a state of that name is skipped.
        if (AnimationState* s = a.GetState(name)) s->SetSpeed(speed);
    });
}

void PointAnimationCtrl::Stop() {
    if (anim != nullptr) anim->Stop();
}

bool PointAnimationCtrl::IsEnable(std::string_view name) const {
    AnimationState* s = Item(name);
    return s != nullptr && s->enabled();
}

// The result belongs to `anim`; callers must expect null both without an animation and without the
// state.
AnimationState* PointAnimationCtrl::Item(std::string_view name) const {
    return anim != nullptr ? anim->GetState(name) : nullptr;
}

bool PointAnimationCtrl::Has(std::string_view name) const {
    return anim != nullptr && anim->GetClip(name) != nullptr;
}
