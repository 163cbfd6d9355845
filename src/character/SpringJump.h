#pragma once

#include "character/CharacterState.h"

/// The spring-jump state. So far its start flag and its reset; the jump comes with SpringJumpPickup's jump
/// (its curve and chest).
class SpringJump : public CharacterState {
public:
    /// Whether the pickup is shown on the runner.
    bool willShowPickup = false;
    /// True while a spring jump runs.
    bool isActive = false;

    /// The state in the loaded scenes, or null.
    static SpringJump* Instance();
    /// Puts the state back to its start.
    void Reset();
};
