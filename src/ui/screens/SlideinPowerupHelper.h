#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

/// A power-up slide-in panel of the in-run screen. So far the event its score booster fires.
class SlideinPowerupHelper : public engine::Behaviour {
public:
    /// Fired when the player activates the score booster.
    static inline engine::Event<> OnScoreBoostActivated;
};
