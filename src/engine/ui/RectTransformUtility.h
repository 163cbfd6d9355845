#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

/// Conversions between screen points and UI rectangles. The world space of a screen-space canvas is
/// screen pixels, so a screen point is a world point on the rectangle's plane; a rectangle of a
/// world-space canvas is met by the ray of a camera through the screen point (the forms without a
/// camera take no screen points for it).
class RectTransformUtility {
public:
    /// As below, through `camera` when `rect` lies in a world-space canvas (false without one, when
    /// the rectangle is seen edge-on or lies behind the camera); a screen-space rectangle needs none.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    /// As below, through `camera` for a rectangle of a world-space canvas.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    /// As below, through `camera` for a rectangle of a world-space canvas.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                             const Camera* camera);
    /// The point of `rect`'s plane under `screenPoint`, in `rect`'s local space; false when the rectangle
    /// lies in a world-space canvas or is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   Vector2& localPoint);
    /// The world point of `rect`'s plane under `screenPoint`.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   Vector3& worldPoint);
    /// Whether `screenPoint` lies inside `rect` (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint);
    /// The screen point of a world point of a screen-space canvas.
    static Vector2 WorldToScreenPoint(const Vector3& worldPoint);
    /// The screen rectangle covered by `rect` (the bounds of its world corners).
    static Rect ScreenRect(const RectTransform* rect);
    /// Whether `rect` lies in a screen-space canvas (overlay or camera mode).
    static bool IsInScreenSpace(const RectTransform* rect);
};

}  // namespace engine::ui
