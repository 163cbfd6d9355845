/*
 * Runs a chosen subset of its tweens as one unit and raises a single event when the last of them
 * ends. Play counts the tweens it starts in mActive and hooks OnFinished to each, and OnFinished
 * counts back down. Clear breaks that chain by dropping the hooks and disabling the tweens.
 */
#include "ui/framework/UITweenAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/widgets/UITweener.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<UITweenAnimator>("UITweenAnimator")
        .Field("tweenGroup", &UITweenAnimator::tweenGroup)
        .Field("ingoreTweenGroupType", &UITweenAnimator::ingoreTweenGroupType)
        .Field("playDirection", &UITweenAnimator::playDirection)
        .Field("resetOnPlay", &UITweenAnimator::resetOnPlay)
        .Field("mTweens", &UITweenAnimator::mTweens);
    return true;
}();
}  // namespace

void UITweenAnimator::Awake() {
    if (mTweens.empty()) mTweens = gameObject()->GetComponentsInChildren<UITweener>(true);
}

bool UITweenAnimator::Selected(const UITweener* tween) const {
    const int g = tween->tweenGroup;
    // A rule number outside 0 to 5 selects nothing, so Play then starts no tween and onFinished is
    // not raised.
    switch (ingoreTweenGroupType) {
        case 0:
            return true;
        case 1:
            return g == tweenGroup;
        case 2:
            return g < tweenGroup;
        case 3:
            return g <= tweenGroup;
        case 4:
            return g > tweenGroup;
        case 5:
            return g >= tweenGroup;
        default:
            return false;
    }
}

void UITweenAnimator::Play(bool forward) {
    mActive = 0;
    for (UITweener* tw : mTweens) {
        if (tw == nullptr || !Selected(tw)) continue;
        ++mActive;
        // Old hooks go first, so a replay does not leave two on one tween and count it down twice.
        tw->ClearOnFinished();
        tw->AddOnFinished(this, [this] { OnFinished(); });
        if (playDirection == Direction::Toggle) {
            tw->Toggle();
        } else {
            if (resetOnPlay) tw->ResetToBeginning();
            // Reverse inverts the argument: Play(true) gives true != true, so the tween runs
            // backward.
            tw->Play(forward != (playDirection == Direction::Reverse));
        }
    }
}

void UITweenAnimator::OnFinished() {
    // With three tweens running the calls leave 2, 1 and 0, and only the third can go on.
    if (--mActive != 0 || current != nullptr) return;
    current = this;
    onFinished.Invoke();
    onFinished.Clear();
    current = nullptr;
}

void UITweenAnimator::Clear() {
    mActive = 0;
    for (UITweener* tw : mTweens) {
        if (tw == nullptr) continue;
        tw->ClearOnFinished();
        tw->SetEnabled(false);
    }
}
