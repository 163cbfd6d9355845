#pragma once

#include "track/objects/IPickup.h"

/// A silver chest: one more in the profile's stock, and the guide's first chest step.
class ChestPickup : public IPickup {
public:
    /// Stocks the chest, counts and scores it.
    void NotifyPickup(PickupParticles* pickupParticles) override;
};
