#pragma once

#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

/// The transform of a UI element: a rectangle placed in its parent's rectangle by anchors (fractions
/// of the parent's rectangle), a pivot (a fraction of its own), an anchored position (pivot from the
/// anchor reference point) and a size delta (size beyond the anchors' span). The stored values are the
/// truth: the local position follows them, and moving the local position moves the anchored position.
class RectTransform : public Transform {
public:
    /// A rectangle axis.
    enum class Axis { Horizontal = 0, Vertical = 1 };
    /// An edge of the parent's rectangle.
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    /// Creates a UI object (with a rectangle) under `parent`.
    static GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    /// The rectangle of `go`, swapping its plain transform for one when needed; null for null.
    static RectTransform* Ensure(GameObject* go);

    /// Lower-left anchor as a fraction of the parent's rectangle.
    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    /// Upper-right anchor as a fraction of the parent's rectangle.
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    /// The point the rectangle turns and scales around, as a fraction of its own rectangle.
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& value);
    /// The pivot's position relative to the anchor reference point.
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& value);
    /// The anchored position with the local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    /// The size beyond the span of the anchors (the size itself when the anchors meet).
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);
    /// The lower-left corner relative to the lower-left anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    /// The upper-right corner relative to the upper-right anchor.
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    /// The rectangle in local space (around the pivot). Pending layout is applied first.
    Rect rect() const;
    /// Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rectangle to one edge of the parent, `inset` from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// The corners in local space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    /// The corners in world space, in the same order.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The parent as a rectangle, or null.
    RectTransform* parentRectTransform() const;

protected:
    void OnHierarchyEvent(HierarchyEvent event) override;

private:
    Rect ComputeRect() const;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void UpdateLocalPosition();
    // The rectangle or its place changed: tell the object's components and re-place the children.
    void RectChanged();
    void ParentRectChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Rect lastRect_;
    bool placing_ = false;
};

}  // namespace engine::ui

/// Names of the rectangle axes.
template <>
struct engine::EnumTable<engine::ui::RectTransform::Axis> {
    static constexpr std::pair<engine::ui::RectTransform::Axis, const char*> entries[] = {
        {engine::ui::RectTransform::Axis::Horizontal, "Horizontal"},
        {engine::ui::RectTransform::Axis::Vertical, "Vertical"}};
};
