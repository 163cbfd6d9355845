#pragma once

#include "shop/Helmets.h"

/// Answers which helmets the player owns and which one is equipped; it holds no state of its own.
class HelmetManager {
public:
    /// The single manager, made on first use.
    static HelmetManager& Instance();
    /// The equipped helmet kind (the profile's current helmet).
    Helmets::HelmType CurrentlyEquippedHelmet() const;
    /// Whether the player owns the helmet: always-unlocked ones, jigsaw helmets already assembled (the
    /// order before the one being assembled), else a recorded purchase or win.
    bool isHelmetUnlocked(Helmets::HelmType helmType) const;
    /// Owned by its unlock type (always-unlocked, free) or by a recorded purchase or win.
    bool isHelmetUnlockedofBuy(Helmets::HelmType helmType) const;
};
