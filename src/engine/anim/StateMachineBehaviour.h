#pragma once

#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator;

/// Code attached to a state of an Animator: told when the state is entered, each update while it is
/// current, and when it is left.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    /// The state was entered.
    virtual void OnStateEnter(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    /// The state is current in this update (after its time advanced).
    virtual void OnStateUpdate(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {}
    /// The state was left.
    virtual void OnStateExit(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}
};

}  // namespace engine
