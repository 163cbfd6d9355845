#pragma once

#include <vector>

#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class PointerEventData;

/// Something the event system casts pointers through: the UI graphics of a canvas, or the colliders
/// seen by a camera (PhysicsRaycaster). Enabled raycasters take part in EventSystem::RaycastAll; hits
/// in the world (colliders, world-space canvases) have rank 0 and their distance.
class BaseRaycaster : public UIBehaviour {
public:
    /// Appends the hits at the pointer's position to `results` (in any order).
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    /// The camera whose view the pointer is cast through, or null for screen-space UI.
    virtual Camera* eventCamera() const { return nullptr; }
    /// Every enabled raycaster on an active object, in the order they were enabled.
    static const std::vector<BaseRaycaster*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
