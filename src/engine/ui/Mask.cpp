/*
 * Registers the mask component and decides whether a screen point may reach the graphics under it,
 * testing the point against the rectangle of its own transform.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<Mask>("Mask")
        .RequireTransform("RectTransform")
        .Property("showMaskGraphic", &Mask::SetShowMaskGraphic);
    return true;
}();

}  // namespace

Graphic* Mask::graphic() const {
    return GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const {
    return IsActive() && graphic() != nullptr;
}

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    // A mask that is not clipping, being inactive or without a graphic, lets every point through
    // instead of blocking touches.
    if (!MaskEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

}  // namespace engine::ui
