#pragma once

#include <functional>

#include "engine/anim/StateMachineBehaviour.h"

/// On a screen animator's enter state: starts the screen's child animators once the state's
/// normalised time reaches `normalizedTime`, once each time the state is entered.
class UIAnimatorEnterBehaviour : public engine::StateMachineBehaviour {
public:
    /// Called when the time is reached.
    std::function<void()> onStateUpdate;
    float normalizedTime = 0.6f;
    /// Whether it has fired since the state was entered.
    bool update = false;

    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
};
