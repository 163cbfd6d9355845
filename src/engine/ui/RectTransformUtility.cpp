/*
 * Finds where a screen point meets the plane of a UI rectangle, and gives the screen bounds of
 * one. The queries build on each other: containment asks for a local point, which asks for a world
 * point on the plane, and a failure at any step returns false. Output points are written only on
 * success. The forms with a camera hand screen-space rectangles to the plain world-point form and
 * cast a camera ray for the others.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Edges included, with a little room for rounding.
bool Inside(const Rect& r, const Vector2& local) {
    // The margin is in the rectangle's local units: with xMax at 50, a local x of 50.0005 still
    // counts as inside.
    constexpr float eps = 1e-3f;
    return local.x >= r.xMin() - eps && local.x <= r.xMax() + eps && local.y >= r.yMin() - eps &&
           local.y <= r.yMax() + eps;
}

}  // namespace

bool RectTransformUtility::IsInScreenSpace(const RectTransform* rect) {
    if (rect == nullptr) return false;
    const Canvas* canvas = Canvas::FindCanvas(rect->gameObject());
    // The root canvas decides, whatever mode a nested canvas holds. A rectangle without a canvas
    // counts as screen space, while a null one does not.
    return canvas == nullptr || canvas->rootCanvas()->renderMode() != RenderMode::WorldSpace;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    if (rect == nullptr) return false;
    // Checked before the camera, so a null camera is fine for screen-space rectangles.
    if (IsInScreenSpace(rect)) return ScreenPointToWorldPointInRectangle(rect, screenPoint, worldPoint);
    if (camera == nullptr) return false;
    const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    const Plane plane(rect->rotation() * Vector3::back(), rect->position());
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // Undoing the rectangle's position, rotation and scale lets the point be compared with rect(),
    // which is in the same local space.
    const Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return Inside(rect->rect(), local);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint,
                                                              Vector3& worldPoint) {
    // Also turns away a null rectangle, for which IsInScreenSpace returns false, before it is
    // dereferenced below.
    if (!IsInScreenSpace(rect)) return false;
    // The view looks along +z at screen pixels: meet the rectangle's plane on that line.
    const Vector3 normal = rect->rotation() * Vector3::forward();
    // An edge-on plane has a normal with almost no z, so the line along z has no usable meeting
    // point and the division below would blow up.
    if (std::abs(normal.z) < 1e-6f) return false;
    const Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    // Solves for the z at which the offset from the rectangle's position is perpendicular to the
    // normal. An unrotated rectangle at z = 5 has the normal (0, 0, 1), so t is 5; a tilted one
    // gets a t that varies with the screen point.
    const float t = Vector3::Dot(rect->position() - origin, normal) / normal.z;
    worldPoint = origin + Vector3(0.0f, 0.0f, t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
    const Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        const Vector2& screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    return Inside(rect->rect(), local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Vector3& worldPoint) {
    // World x and y are already pixels in a screen-space canvas, so dropping z is the whole
    // conversion; no camera projection is applied.
    return Vector2(worldPoint.x, worldPoint.y);
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect) {
    if (rect == nullptr) return Rect();
    const auto corners = rect->GetWorldCorners();
    // Starting from a real corner rather than zero keeps the screen origin out of the bounds. All
    // four corners are needed once the rectangle is turned: a square of side 100 rotated by 45
    // degrees covers about 141 by 141.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace engine::ui
