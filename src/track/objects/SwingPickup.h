#pragma once

#include <array>
#include <memory>

#include "engine/math/AnimationCurve.h"
#include "track/objects/IPickup.h"

namespace engine {
class AnimationClip;
}  // namespace engine

/// The swing rope. Collected, it starts the swing and stays in the scene, inert.
class SwingPickup : public IPickup {
public:
    float SwingHeight = 100.0f;
    float SwingDistance = 350.0f;
    /// The swing's path curves; only the first is used.
    std::array<engine::AnimationCurve, 3> curve;
    /// The swing's clips; only the first is used.
    std::array<std::shared_ptr<engine::AnimationClip>, 3> SwingAni;
    float Speed = 180.0f;
    engine::AnimationCurve speedcurve;
    /// The rope.
    engine::Transform* sling = nullptr;

    /// The rope straightened, then base activation.
    void OnActivate() override;
    /// Starts the swing (when it has its first curve and clip); the rope stays visible.
    void NotifyPickup(PickupParticles* pickupParticles) override;
};
