#pragma once

#include "track/objects/IPickup.h"

/// The jetpack power-up.
class FlypackPickup : public IPickup {
public:
    /// Counts it and starts the jetpack; refused where the track can lay no flight.
    void NotifyPickup(PickupParticles* pickupParticles) override;
};
