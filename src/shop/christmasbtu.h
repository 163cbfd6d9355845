#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "shop/CollectUpgradeManager.h"

/// The main menu's holiday pack button. So far it decides its visibility when the menu shows; the
/// popup and the per-frame look-up come with the holiday packs.
class christmasbtu : public engine::Behaviour {
public:
    /// The character pack campaign, taken at the first check that finds one.
    std::optional<CollectUpgradeManager::Pack> Pack;

    /// Shows the button while the character campaign pack's window is open, the tutorial is done and
    /// the once-guide 1 is finished; else hides it.
    void CheckShow();
};
