#pragma once

#include "track/objects/IPickup.h"

/// The elephant mount. Left on the track while on the jetpack or already riding.
class ElephantPickUp : public IPickup {
public:
    /// Reports the side mission and starts the ride.
    void NotifyPickup(PickupParticles* pickupParticles) override;
    /// Hidden and not collectable.
    void OnDeactivate() override;
};
