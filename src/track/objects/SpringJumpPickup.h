#pragma once

#include "track/objects/IPickup.h"

namespace engine {
class Animation;
}

/// The spring-jump power-up. Left on the track while on the jetpack.
class SpringJumpPickup : public IPickup {
public:
    /// Its idle animation; may be absent.
    engine::Animation* anim = nullptr;
    /// Whether the spring shows on the runner during the jump.
    bool willShowPickup = false;

    /// Base set-up, then the deactivated look.
    void Awake() override;
    /// Base activation, the generator's last spring-jump z, and the animation on.
    void OnActivate() override;
    /// Hidden, not collectable, animation off.
    void OnDeactivate() override;
    /// Counts it and starts the spring jump.
    void NotifyPickup(PickupParticles* pickupParticles) override;
};
