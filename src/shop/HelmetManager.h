#pragma once

#include "shop/Helmets.h"

/// Answers which helmets the player owns and which one is equipped; it holds no state of its own. So
/// far ownership and the equipped helmet; listing comes with the helmet shop.
class HelmetManager {
public:
    /// The single manager, made on first use.
    static HelmetManager& Instance();
    /// The equipped helmet kind (the profile's current helmet).
    Helmets::HelmType CurrentlyEquippedHelmet() const;
    /// Whether the player owns the helmet, by its unlock type and the jigsaw order.
    bool isHelmetUnlocked(Helmets::HelmType helmType) const;
    /// Owned from the start (always unlocked, free) or recorded as owned in the profile.
    bool isHelmetUnlockedofBuy(Helmets::HelmType helmType) const;
};
