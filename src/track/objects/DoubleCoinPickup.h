#pragma once

#include "track/objects/IPickup.h"

class CharacterAttachment;
class CharacterAttachmentCollection;

/// The coin doubling power-up.
class DoubleCoinPickup : public IPickup {
public:
    /// Starts the coin doubling attachment and counts it.
    void NotifyPickup(PickupParticles* pickupParticles) override;

private:
};
