/*
 * Maps states to clip names in Start and cross-fades to the matching clip in SetState. A clip that
 * does not loop also starts the Busy routine, which holds isInAnimation true for the clip's
 * length. Before Start fills the map, SetState records the state but plays nothing.
 */
#include "ui/widgets/AnimationCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<AnimationCtrl>("AnimationCtrl")
        .Field("_animation", &AnimationCtrl::_animation)
        .Field("idleName", &AnimationCtrl::idleName)
        .Field("enterName", &AnimationCtrl::enterName)
        .Field("selectName", &AnimationCtrl::selectName)
        .Field("quitName", &AnimationCtrl::quitName);
    return true;
}();
}  // namespace

void AnimationCtrl::Start() {
    if (_animation == nullptr) _animation = GetComponent<Animation>();
    state2clip[AniState::enter] = enterName;
    state2clip[AniState::quit] = quitName;
    state2clip[AniState::selected] = selectName;
    state2clip[AniState::idle] = idleName;
}

void AnimationCtrl::SetState(AniState newstate) {
    if (!isActiveAndEnabled()) return;
    state = newstate;
    auto it = state2clip.find(newstate);
    if (it == state2clip.end() || it->second.empty() || _animation == nullptr) return;
    AnimationState* s = _animation->GetState(it->second);
    if (s == nullptr) return;
    _animation->CrossFade(it->second);
    WrapMode wrap = s->wrapMode();
    // Default on the state defers to the clip's own wrap mode.
    if (wrap == WrapMode::Default && s->clip() != nullptr) wrap = s->clip()->wrapMode();
    if (wrap == WrapMode::Loop) return;
    // An older timer would clear the flag too early: with two one-second clips started at 0 and
    // 0.6 seconds, it would fall at 1.0 instead of 1.6.
    if (busy_) StopRoutine(busy_);
    busy_ = StartRoutine(Busy(s->length()));
}

Routine AnimationCtrl::Busy(float seconds) {
    isInAnimation = true;
    co_await WaitForSeconds(seconds);
    isInAnimation = false;
}
