#pragma once

#include "engine/ui/BaseRaycaster.h"

namespace engine::ui {

class Canvas;
class Graphic;

/// Casts pointers through the graphics of the canvas on its object, in draw order. It serves the
/// canvas and the nested canvases that draw with it; a nested canvas that sorts on its own and has a
/// raycaster of its own is served by that one. Graphics that are not raycast targets, that lie
/// outside their masks, or below a canvas group that does not block raycasts, are not hit. A
/// world-space canvas is cast through its camera (the canvas's worldCamera, else the main camera):
/// the touched pixel's ray meets its graphics in the world, and its hits rank among the world's.
class GraphicRaycaster : public BaseRaycaster {
public:
    /// Whether graphics turned away from the viewer are skipped.
    bool ignoreReversedGraphics = true;

    /// The camera of a world-space canvas; null for screen-space canvases.
    Camera* eventCamera() const override;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

private:
    void RaycastWorld(Canvas& canvas, const PointerEventData& eventData, std::vector<RaycastResult>& results);
};

}  // namespace engine::ui
