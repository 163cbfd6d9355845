#include "ui/framework/UIAnimation.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<UIAnimation>("UIAnimation")
        .Field("self", &UIAnimation::self)
        .Field("enter", &UIAnimation::enter)
        .Field("enterTrigger", &UIAnimation::enterTrigger)
        .Field("exit", &UIAnimation::exit)
        .Field("exitTrigger", &UIAnimation::exitTrigger);
    return true;
}();
}  // namespace

void UIAnimation::Awake() {
    if (self == nullptr) self = GetComponent<Animation>();
}

bool UIAnimation::Begin(const std::string& clip, int newState) {
    AnimationState* s = self != nullptr && !clip.empty() ? self->GetState(clip) : nullptr;
    if (s == nullptr) return false;
    if (animationState != nullptr && animationState != s) animationState->SetEnabled(false);
    animationState = s;
    // The state is held still (speed 0) and moved by hand, so the game's time scale does not reach it.
    s->SetEnabled(true);
    s->SetSpeed(0.0f);
    s->SetWeight(1.0f);
    s->SetNormalizedTime(0.0f);
    self->Sample();
    length = s->length();
    time = 0.0f;
    state = newState;
    return true;
}

void UIAnimation::Enter(std::function<void()> onEnter, std::function<void()> onExit) {
    OnEnter = std::move(onEnter);
    OnExit = std::move(onExit);
    if (Begin(enter, 0)) return;
    // Without an enter clip the screen is in at once; an exit left unfinished when the screen was
    // last hidden must not run on and hide it again.
    if (animationState != nullptr) animationState->SetEnabled(false);
    animationState = nullptr;
    time = 0.0f;
    state = 2;
    if (OnEnter) OnEnter();
}

bool UIAnimation::Exit() {
    return Begin(exit, 1);
}

void UIAnimation::Update() {
    if (state != 0 && state != 1) return;
    time = length > 0.0f ? time + Time::unscaledDeltaTime() / length : 1.0f;
    if (time > 1.0f) time = 1.0f;
    if (animationState != nullptr) animationState->SetNormalizedTime(time);
    if (self != nullptr) self->Sample();
    if (state == 0) {
        if (time >= enterTrigger && OnEnter) OnEnter();
    } else if (time >= exitTrigger && OnExit) {
        const std::function<void()> onExit = OnExit;  // the call may hide the screen and clear it
        onExit();
    }
    if (time >= 1.0f) {
        if (animationState != nullptr) animationState->SetEnabled(false);
        state = 2;
    }
}
