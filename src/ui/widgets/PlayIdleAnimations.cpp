/*
 * Loops between plain idling and occasional variations. Start sorts the model's clips into the
 * idle clip and the breaks and sets the first break time; Update waits for that time, fades into a
 * break and schedules the next. The component removes itself when there is nothing to vary.
 */
#include "ui/widgets/PlayIdleAnimations.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/widgets/NGUITools.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<PlayIdleAnimations>("PlayIdleAnimations");
    return true;
}();
}  // namespace

void PlayIdleAnimations::Start() {
    mAnim = GetComponentInChildren<Animation>(true);
    if (mAnim == nullptr) {
        Debug::LogWarning(NGUITools::GetHierarchy(gameObject()) + " has no Animation component");
        Object::Destroy(this);
        return;
    }
    for (AnimationState* state : mAnim->states()) {
        // The exact name must be tested first, since "idle" also matches the prefix test.
        if (state->name() == "idle") {
            state->SetLayer(0);
            mIdle = state;
            mAnim->Play(state->name());
        } else if (state->name().rfind("idle", 0) == 0) {
            state->SetLayer(1);
            mBreaks.push_back(state);
        }
    }
    if (mBreaks.empty()) {
        Object::Destroy(this);
        return;
    }
    // The first break comes after a short stretch of plain idling.
    mNextBreak = Time::time() + Random::Range(1.0f, 4.0f);
}

void PlayIdleAnimations::Update() {
    // Destruction is deferred, so Update may still run after Start gave up.
    if (mAnim == nullptr || mBreaks.empty() || Time::time() < mNextBreak) return;
    const int count = static_cast<int>(mBreaks.size());
    AnimationState* chosen = nullptr;
    if (count == 1) {
        chosen = mBreaks[0];
        // Adding the clip's length starts the pause after the clip ends.
        mNextBreak = Time::time() + chosen->length() + Random::Range(5.0f, 15.0f);
    } else {
        int index = Random::Range(0, count - 1);
        // A repeated pick moves to the next clip, wrapping at the end: with three breaks, 1 after
        // 1 becomes 2.
        if (index == mLastIndex) {
            ++index;
            if (index >= count) index = 0;
        }
        mLastIndex = index;
        chosen = mBreaks[static_cast<size_t>(index)];
        mNextBreak = Time::time() + chosen->length() + Random::Range(2.0f, 8.0f);
    }
    mAnim->CrossFade(chosen->name());
}
