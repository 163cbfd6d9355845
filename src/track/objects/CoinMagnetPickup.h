#pragma once

#include "track/objects/IPickup.h"

class CharacterAttachment;
class CharacterAttachmentCollection;

/// The coin magnet power-up.
class CoinMagnetPickup : public IPickup {
public:
    /// Starts the magnet attachment and counts it.
    void NotifyPickup(PickupParticles* pickupParticles) override;

private:
};
