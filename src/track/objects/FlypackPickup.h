#pragma once

#include "track/objects/IPickup.h"

/// The jetpack power-up.
class FlypackPickup : public IPickup {
public:
    /// Counts it and starts the jetpack.
    void NotifyPickup(PickupParticles* pickupParticles) override;
};
