#pragma once

#include "track/objects/IPickup.h"

/// Race energy, pooled like the coin.
class Energy : public IPickup {
public:
    /// Counts one energy.
    void NotifyPickup(PickupParticles* pickupParticles) override;
};
