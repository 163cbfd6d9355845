#pragma once

#include "engine/core/Behaviour.h"

/// The main menu's marathon entry button. So far it decides its visibility when the menu shows; the
/// per-second check and the lottery popup come with the marathon event.
class MarathonLotteryBtn : public engine::Behaviour {
public:
    /// Shows the button while the event is open and the player takes part, else hides it.
    void CheckShow();
};
