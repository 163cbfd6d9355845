#pragma once

#include "engine/core/Behaviour.h"

/// The main menu's holiday pack button. So far it decides its visibility when the menu shows; the
/// popup and the per-frame lookup come with the holiday packs.
class christmasbtu : public engine::Behaviour {
public:
    /// Shows the button while the character campaign pack's window is open, the tutorial is done and
    /// the once-guide 1 is finished; else hides it.
    void CheckShow();
};
