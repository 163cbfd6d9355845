#pragma once

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class Graphic;

/// Clips the graphics below it to the shape of the graphic on its object (its rectangle): touches
/// outside it do not reach them, and graphics wholly outside it do not show.
class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    /// Whether the mask's own graphic is drawn.
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    /// The graphic on the same object.
    Graphic* graphic() const;
    /// Whether the mask clips (enabled on an active object, with a graphic).
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine::ui
