#pragma once

#include <string>

#include "track/objects/IPickup.h"

/// A campaign collectible.
class CollectPickup : public IPickup {
public:
    /// The campaign item it counts for.
    std::string title;
    /// Counts it and reports it.
    void NotifyPickup(PickupParticles* pickupParticles) override;
};
