#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "ui/framework/IUIAnim.h"

namespace engine {
class Animator;
}

/// A screen's enter and exit animation from a state machine, which can start a list of child
/// animators one after the other. The animators run on the unscaled clock.
class UIAnimatorController : public engine::Behaviour, public IUIAnim {
public:
    /// The screen's state machine (the object's own when not set).
    engine::Animator* self = nullptr;
    /// Child animators started by the enter state.
    std::vector<engine::Animator*> animators;
    /// Start at most `limitCount` one by one; the rest start at once.
    bool limit = false;
    int limitCount = 5;
    /// Start them all at once.
    bool immediately = false;
    /// The share of each child's state length waited before the next starts.
    float interval = 0.5f;

    void Awake() override;

    void Enter(std::function<void()> onEnter, std::function<void()> onExit) override;
    bool Exit() override;
    /// Switches the child animators on (see the class comment).
    void PlayAnimators();
    /// Appends a child animator not yet listed.
    void AddAnimator(engine::Animator* anim);
    /// For i from 0: swaps entry i with entry orders[i] of the list as it stands.
    void OrderAnimators(const std::vector<int>& orders);

private:
    engine::Routine PlayOneByOne();
};
