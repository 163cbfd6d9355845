#pragma once

#include "track/objects/IPickup.h"

class CharacterAttachment;
class CharacterAttachmentCollection;

/// The score multiplier power-up.
class DoubleScoreMultiplierPickup : public IPickup {
public:
    /// Starts the multiplier attachment and counts it.
    void NotifyPickup(PickupParticles* pickupParticles) override;

private:
};
