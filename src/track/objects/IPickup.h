#pragma once

#include "track/objects/BaseO.h"

namespace engine {
class Collider;
}
class Glow;
class PickupRotate;
class PickupParticles;

/// The base of everything the runner collects on the track. It wakes with its TrackObject; the runner
/// (or the coin magnet) calls NotifyPickup, the thief NotifyThiefPickup. Collecting only hides the
/// pickup and makes it inert until its next activation.
class IPickup : public BaseO {
public:
    /// The pickup's trigger collider; may be absent.
    engine::Collider* pickupCollider = nullptr;
    /// The object that draws the pickup; may be absent.
    engine::GameObject* meshRenderer = nullptr;
    /// The pickup's glow; may be absent.
    Glow* glow = nullptr;
    /// True between activation and collection.
    bool canPickup = false;

    /// Collider on, shown, collectable.
    void OnActivate() override;
    /// Hidden, not collectable; the collider is left as it is.
    void OnDeactivate() override;
    /// Base form: collider off, then deactivated. Each kind does its own work first, once per activation.
    virtual void NotifyPickup(PickupParticles* pickupParticles);
    /// The thief took it: it just vanishes, no effect, counter or reward.
    virtual void NotifyThiefPickup(PickupParticles* pickupParticles);
    /// Shows or hides the drawing object and the glow.
    void SetVisible(bool visible);

protected:
    /// The pooled pickups' spin: on while the runner is less than 50 units past, then off for good.
    static void SpinWhileNear(PickupRotate* rotate);
};
