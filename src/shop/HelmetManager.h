#pragma once

#include "shop/Helmets.h"

/// Answers which helmets the player owns, from the catalogue and the profile. So far ownership only;
/// listing and equipment come with the helmet shop.
class HelmetManager {
public:
    /// The single instance, made on first use.
    static HelmetManager& Instance();

    /// Whether the player owns the helmet, by its unlock type and the jigsaw order.
    bool isHelmetUnlocked(Helmets::HelmType helmType) const;
    /// Owned from the start (always unlocked, free) or recorded as owned in the profile.
    bool isHelmetUnlockedofBuy(Helmets::HelmType helmType) const;
};
