#pragma once

#include "engine/core/Object.h"
#include "track/objects/IPickup.h"

class SpawnObject;

/// Race energy, pooled like the coin.
class Energy : public IPickup {
public:
    /// The spinner; the object's own unless set.
    PickupRotate* rotate = nullptr;

    /// Base set-up, and the pool's per-frame call.
    void Awake() override;
    void OnDestroy() override;
    /// Spins like the coin.
    void onUpdate() { SpinWhileNear(rotate); }
    /// Counts one energy.
    void NotifyPickup(PickupParticles* pickupParticles) override;

private:
    engine::Ref<engine::Component> spawnObject;
};
