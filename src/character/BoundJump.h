#pragma once

#include "character/CharacterState.h"

/// The bounce-jump state. So far its active flag and its reset; the jump comes with BoundJumpPickup.
class BoundJump : public CharacterState {
public:
    /// True while a bounce jump runs.
    static inline bool isActive = false;

    /// The state in the loaded scenes, or null.
    static BoundJump* Instance();
    /// Puts the state back to its start.
    void Reset();
};
