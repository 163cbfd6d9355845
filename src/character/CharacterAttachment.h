#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

/// The base of the power-ups that live beside the movement state (helmet, coin doubling, magnet,
/// doubled multiplier, elephant). So far it has the activation routine and the pause flag; each kind's
/// own routine comes with the attachments.
class CharacterAttachment : public engine::Behaviour {
public:
    /// The attachment is paused.
    bool _isPause = false;
    /// The running routine, advanced by the collection.
    engine::Routine current;
    /// Stop request: 0 run on, 1 stop, 2 stop now quietly.
    int stop = 0;

    /// A new routine for one activation; the base yields once and ends.
    virtual engine::Routine Begain();
    /// Pauses the attachment.
    virtual void Pause() { _isPause = true; }
    /// Called when an active attachment is added again.
    virtual void Reset() {}
    /// Continues the attachment.
    virtual void Continue() { _isPause = false; }
};
