#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::ui {

class BaseRaycaster;

/// One hit of a raycast through the UI (or through colliders by another raycaster). Hits are ordered
/// by rank (screen overlay above camera-space UI above the 3D world). Screen-space hits then go by
/// sorting order, the render order of their canvas, draw order (depth, later first) and distance.
/// World hits go by the depth of their raycaster's camera (the camera drawn last first), sorting
/// order, distance, then draw order within a canvas: a world-space canvas gives all its hits the
/// distance of its plane, so its draw order decides among them.
struct RaycastResult {
    /// The object hit.
    Ref<GameObject> gameObject;
    /// The raycaster that found the hit.
    BaseRaycaster* module() const;
    /// Sets the raycaster.
    void SetModule(BaseRaycaster* raycaster);
    /// Distance along the cast from its camera's near plane (world hits).
    float distance = 0.0f;
    /// Position among the raycaster's hits.
    float index = 0.0f;
    /// Draw order within the canvas (later draws higher).
    int depth = 0;
    /// 2 for screen-overlay UI, 1 for camera-space UI, 0 for the world.
    int sortingRank = 0;
    /// The sorting order the hit draws with.
    int sortingOrder = 0;
    /// Order of the hit's canvas among screen-space canvases of one sorting order (later enabled
    /// draws higher).
    int renderOrder = 0;
    /// The hit point in world space.
    Vector3 worldPosition;
    /// The surface normal at the hit.
    Vector3 worldNormal;
    /// The screen point that was cast.
    Vector2 screenPosition;

    /// Whether the hit has an object that still exists.
    bool isValid() const { return gameObject.Get() != nullptr; }
    /// Empties the hit.
    void Clear() { *this = RaycastResult(); }
    /// Whether `a` lies above `b` (is hit first).
    static bool Before(const RaycastResult& a, const RaycastResult& b);

private:
    Ref<Component> module_;
};

}  // namespace engine::ui
