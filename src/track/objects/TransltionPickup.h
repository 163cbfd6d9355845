#pragma once

#include "track/objects/IPickup.h"

/// The city-transition token: where the next portal leads.
class TransltionPickup : public IPickup {
public:
    /// `City.order` of the city the portal leads to.
    int nextTrackOrder = 0;
    /// Sets the next city and asks for the transition; no effect.
    void NotifyPickup(PickupParticles* pickupParticles) override;
};
