#pragma once

#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/ui/BaseRaycaster.h"

namespace engine::ui {

/// Casts pointers through the 3D colliders a camera sees, so that a touch on a collider's object (or
/// on an object above it with a handler) gets the pointer events a UI element gets. It sits on the
/// camera's object (without one it uses the main camera) and casts from the near to the far clip
/// plane through the touched pixel, on the layers both the camera and `eventMask` take. Its hits
/// lie below every screen-space canvas; among the world's hits (colliders and world-space
/// canvases) those of the camera drawn last come first, then the nearer ones.
class PhysicsRaycaster : public BaseRaycaster {
public:
    /// The layers whose colliders take pointer events, one bit per layer (default all).
    int eventMask = -1;
    /// The most hits kept from one cast, nearest first; 0 keeps every hit.
    int maxRayIntersections = 0;

    /// The camera on this object, else the main camera.
    Camera* eventCamera() const override;
    /// The layers the cast takes: the camera's culling mask and `eventMask` together.
    int finalEventMask() const;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

private:
    std::vector<RaycastHit> hits_;  // reused, so a touch each frame casts without allocating
};

}  // namespace engine::ui
