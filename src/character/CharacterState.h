#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

enum class SwipeDir;

/// The base of the runner's movement states. The run controller holds the current one, steps the
/// routine of its Begin once a frame and forwards swipes and double taps to it.
class CharacterState : public engine::Behaviour {
public:
    /// The state's routine. Base: waits one frame and ends.
    virtual engine::Routine Begin();
    /// A run-ending hit while this state is current. Base: nothing.
    virtual void HandleCriticalHit(bool isShake) { (void)isShake; }
    /// A double tap. Base: nothing.
    virtual void HandleDoubleTap() {}
    /// A swipe. Base: nothing.
    virtual void HandleSwipe(SwipeDir swipeDir) { (void)swipeDir; }
    /// Whether the power-up attachments pause in this state. Base: false.
    virtual bool PauseActiveModifiers() const { return false; }
    /// The run controller replaced this state before its routine ended (another state, the top menu,
    /// a new run): the state undoes its own start steps, so that no flag, switched-off collision,
    /// paused attachment or laid capsule outlives it. Base: nothing.
    virtual void Leave() {}
};
