/*
 * Decides whether a screen point falls within a mask's rectangle. An inactive mask lets every
 * point pass; in a world-space canvas the test goes to RectTransformUtility with the camera, and
 * otherwise the point is compared with screenClipRect, edges included.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<RectMask2D>("RectMask2D")
        .RequireTransform("RectTransform")
        .Property("padding", &RectMask2D::SetPadding);
    return true;
}();

}  // namespace

Rect RectMask2D::screenClipRect() const {
    const RectTransform* rt = rectTransform();
    const Rect r = rt->rect();
    // The insets are taken in local space, so they scale with the mask: a padding of 10 on the
    // left and right turns a local x range of -50 to 50 into -40 to 40.
    const Rect inner = Rect::MinMaxRect(r.xMin() + padding_.x, r.yMin() + padding_.y, r.xMax() - padding_.z,
                                        r.yMax() - padding_.w);
    const Vector3 a = rt->TransformPoint(Vector3(inner.xMin(), inner.yMin(), 0.0f));
    const Vector3 b = rt->TransformPoint(Vector3(inner.xMax(), inner.yMax(), 0.0f));
    // A negative scale can swap the two corners; without the sorting, xMin could exceed xMax and
    // no point would pass the raycast test.
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    if (!IsActive()) return true;
    // In the world the clip rectangle is not a screen rectangle: the touch must meet the mask's own.
    if (!RectTransformUtility::IsInScreenSpace(rectTransform()))
        return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
    const Rect r = screenClipRect();
    return screenPoint.x >= r.xMin() && screenPoint.x <= r.xMax() && screenPoint.y >= r.yMin() &&
           screenPoint.y <= r.yMax();
}

}  // namespace engine::ui
