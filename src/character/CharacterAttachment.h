#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

/// The base of the power-ups that run beside the movement state (helmet, elephant, coin doubling, coin
/// magnet, doubled multiplier). The attachment collection steps `current` by hand once a frame.
class CharacterAttachment : public engine::Behaviour {
public:
    /// Whether the attachment is paused (its routine is not stepped).
    bool isPause() const { return _isPause; }
    void SetIsPause(bool value) { _isPause = value; }
    /// The running routine of the current activation.
    engine::Routine& Current() { return current; }
    void SetCurrent(engine::Routine routine) { current = std::move(routine); }
    /// The stop request: 0 run on, 1 stop, 2 stop now quietly.
    int Stop() const { return stop; }
    void SetStop(int value) { stop = value; }

    /// A new routine for one activation. Base: yields once and ends.
    virtual engine::Routine Begain();
    /// Holds the attachment. Base: sets the pause flag.
    virtual void Pause() { _isPause = true; }
    /// Called when an active attachment is added again. Base: nothing.
    virtual void Reset() {}
    /// Lets the attachment run on. Base: clears the pause flag.
    virtual void Continue() { _isPause = false; }
    /// Which pause modes affect the attachment. Base: none.
    virtual bool ShouldPauseInFlypack() const { return false; }
    virtual bool ShouldPauseInHelmet() const { return false; }
    virtual bool ShouldPauseInElephant() const { return false; }
    virtual bool ShouldPauseInOutController() const { return false; }

protected:
    bool _isPause = false;
    engine::Routine current;
    int stop = 0;
};
