#pragma once

#include <vector>

#include "track/objects/BaseO.h"

class VisibleObject;

/// Spins a pickup about the world up axis, out of step with pickups at other z; the coin and energy
/// pickups call PhasedRotate from their own per-frame step.
class PickupRotate : public BaseO {
public:
    /// The transform to spin.
    engine::Transform* target = nullptr;
    /// Degrees a second.
    float speed = 180.0f;
    /// Degrees of phase per unit of z.
    float rotatePhase = 0.9f;
    float z = 0.0f;

    /// Subscribes to its TrackObject and to the visibility of every renderer watched on it and below,
    /// and turns its own per-frame step off.
    void Awake() override;
    /// Stops listening.
    void OnDestroy() override;
    /// Takes the object's world z and turns its per-frame step on.
    void OnActivate() override;
    /// Turns the per-frame step on while anything watched is visible.
    void DelegateComponentOne(bool visible);
    /// Sets the target's rotation for the current time.
    void PhasedRotate();
    /// The z taken at activation.
    float Z() const { return z; }

private:
    std::vector<engine::Ref<VisibleObject>> watched;
};
