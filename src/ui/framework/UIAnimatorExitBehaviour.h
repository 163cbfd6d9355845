#pragma once

#include <functional>

#include "engine/anim/StateMachineBehaviour.h"

/// On a screen animator's exit state: reports the end of the exit animation when the state is left.
class UIAnimatorExitBehaviour : public engine::StateMachineBehaviour {
public:
    /// Called when the state is left.
    std::function<void()> onStateExit;

    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};
