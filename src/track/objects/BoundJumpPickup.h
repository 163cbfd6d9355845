#pragma once

#include "engine/math/Vector3.h"
#include "track/objects/IPickup.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

/// The bounce pad: stepping on it throws the runner along an arc whose height and lengths it holds.
class BoundJumpPickup : public IPickup {
public:
    float jumpHeight = 70.0f;
    float jumpDistance = 400.0f;
    /// Its idle animation and particles; either may be absent.
    engine::Animation* anim = nullptr;
    engine::ParticleSystem* particle = nullptr;
    float totalDistance = 400.0f;
    /// The arc starts this far from the pad.
    engine::Vector3 offset{0.0f, 10.0f, 0.0f};

    /// Base set-up, then deactivated until its piece is laid.
    void Awake() override;
    void OnActivate() override;
    void OnDeactivate() override;
    /// Refused in flight; otherwise starts the bounce jump.
    void NotifyPickup(PickupParticles* pickupParticles) override;
};
