#pragma once

#include "track/objects/PickupRotate.h"

/// A power-up spinner: spins in its own per-frame step.
class PickupRotatePower : public PickupRotate {
public:
    /// Spins.
    void Update() override { PhasedRotate(); }
};
