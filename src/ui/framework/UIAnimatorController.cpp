/*
 * Plays a screen's enter and exit through the state machine in self and starts child animators
 * from its enter state. Enter poses and stops the children, hooks the enter and exit behaviours,
 * then enables self; the enter behaviour calls PlayAnimators. Exit only sets a trigger, and onExit
 * is called later by the exit behaviour.
 */
#include "ui/framework/UIAnimatorController.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/framework/UIAnimatorEnterBehaviour.h"
#include "ui/framework/UIAnimatorExitBehaviour.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<UIAnimatorController>("UIAnimatorController")
        .Field("self", &UIAnimatorController::self)
        .Field("animators", &UIAnimatorController::animators)
        .Field("limit", &UIAnimatorController::limit)
        .Field("limitCount", &UIAnimatorController::limitCount)
        .Field("immediately", &UIAnimatorController::immediately)
        .Field("interval", &UIAnimatorController::interval);
    return true;
}();

// Winds an animator's current state to its end.
void WindToEnd(Animator* a) {
    // At a normalised time of 0.25 in a 2 s state, 1.5 s are left. A looped state can read above
    // 1, and the negative rest is then taken as 0.
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    const float left = (1.0f - info.normalizedTime) * info.length;
    a->Update(left > 0.0f ? left : 0.0f);
}

}  // namespace

void UIAnimatorController::Awake() {
    if (self == nullptr) self = GetComponent<Animator>();
}

void UIAnimatorController::Enter(std::function<void()> /*onEnter*/, std::function<void()> onExit) {
    // With both flags set, a limitCount of 5 and 8 children, entries 0 to 4 are posed at 0 s and
    // entries 5 to 7 at 1 s.
    const bool firstFrames = limit && immediately;
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* a = animators[i];
        if (a == nullptr) continue;
        a->SetEnabled(false);
        // Posed on their first frame until started; with limit and immediately the rest stand posed
        // a second in.
        a->Update(!firstFrames || static_cast<int>(i) < limitCount ? 0.0f : 1.0f);
    }
    if (self == nullptr) return;
    self->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    if (auto* enterBehaviour = self->GetBehaviour<UIAnimatorEnterBehaviour>())
        enterBehaviour->onStateUpdate = [this] { PlayAnimators(); };
    if (auto* exitBehaviour = self->GetBehaviour<UIAnimatorExitBehaviour>())
        exitBehaviour->onStateExit = std::move(onExit);
    // Enabled last, so the hooks are in place before the state machine runs.
    self->SetEnabled(true);
}

bool UIAnimatorController::Exit() {
    if (self == nullptr) return false;
    self->SetTrigger("trigger");
    return true;
}

void UIAnimatorController::PlayAnimators() {
    if (!immediately) {
        StartRoutine(PlayOneByOne());
        return;
    }
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* a = animators[i];
        if (a == nullptr) continue;
        a->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
        a->SetEnabled(true);
        if (limit && static_cast<int>(i) >= limitCount) WindToEnd(a);
    }
}

Routine UIAnimatorController::PlayOneByOne() {
    size_t i = 0;
    // A negative limitCount is raised to 0 before the cast, which would otherwise make it huge and
    // lift the limit.
    const size_t count =
        limit ? std::min(animators.size(), static_cast<size_t>(std::max(limitCount, 0))) : animators.size();
    for (; i < count; ++i) {
        Animator* a = animators[i];
        if (a == nullptr) continue;
        a->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
        a->SetEnabled(true);
        // A 0.4 s state with an interval of 0.5 waits 0.2 s. The wait uses real time to match the
        // unscaled animators, so a paused game does not stall the sequence.
        const float wait = a->GetCurrentAnimatorStateInfo(0).length * interval;
        co_await WaitForSecondsRealtime(wait);
    }
    // Carries on from the same i and reads the size afresh, so children added during the waits are
    // started here too.
    for (; i < animators.size(); ++i) {
        if (Animator* a = animators[i]) {
            a->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
            a->SetEnabled(true);
        }
    }
}

void UIAnimatorController::AddAnimator(Animator* anim) {
    // A child listed twice would be started and waited for twice.
    if (anim == nullptr || std::find(animators.begin(), animators.end(), anim) != animators.end()) return;
    animators.push_back(anim);
}

// Each swap acts on the result of the one before, so orders is not a plain permutation: A B C with
// 2, 0, 1 becomes C B A, then B C A, then B A C.
void UIAnimatorController::OrderAnimators(const std::vector<int>& orders) {
    for (size_t i = 0; i < orders.size() && i < animators.size(); ++i) {
        const int j = orders[i];
        if (j < 0 || j >= static_cast<int>(animators.size())) {
            Debug::LogWarning("UIAnimatorController.OrderAnimators: no animator " + std::to_string(j));
            continue;
        }
        std::swap(animators[i], animators[static_cast<size_t>(j)]);
    }
}
