#pragma once

#include "shop/Helmets.h"

/// Answers which helmets the player owns and which one is equipped; it holds no state of its own. So
/// far the equipped helmet, which the run's helmet reads.
class HelmetManager {
public:
    /// The single manager, made on first use.
    static HelmetManager& Instance();
    /// The equipped helmet kind (the profile's current helmet).
    Helmets::HelmType CurrentlyEquippedHelmet() const;
};
