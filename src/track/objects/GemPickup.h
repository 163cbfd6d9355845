#pragma once

#include "track/objects/IPickup.h"

/// A key (shown as a gem): one more key in the profile.
class GemPickup : public IPickup {
public:
    /// Adds the key, reports it and scores it.
    void NotifyPickup(PickupParticles* pickupParticles) override;
};
