#pragma once

#include "engine/core/Event.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class RectTransform;

/// A view onto content larger than itself: dragging or scrolling moves the content inside the
/// viewport. Past the edges the content is held (clamped), pulled back by a spring (elastic) or free
/// (unrestricted); let go with speed, it glides on and slows down (inertia). Motion runs on the
/// unscaled clock. The normalized position is 0 at the left/bottom end of the content, 1 at the
/// right/top end.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    /// What happens past the content's edges.
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    /// The rectangle that moves.
    Ref<RectTransform> content;
    /// The rectangle the content is seen through (this object's when null).
    Ref<RectTransform> viewport;
    /// Whether the content moves sideways.
    bool horizontal = true;
    /// Whether the content moves up and down.
    bool vertical = true;
    /// What happens past the edges.
    MovementType movementType = MovementType::Elastic;
    /// Time (seconds) the elastic spring takes to pull the content back.
    float elasticity = 0.1f;
    /// Whether the content glides on after a drag.
    bool inertia = true;
    /// The fraction of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;
    /// Content units moved per scroll step.
    float scrollSensitivity = 1.0f;
    /// Fired with the normalized position whenever the content moved.
    Event<Vector2> onValueChanged;

    /// The content's speed (units per second).
    const Vector2& velocity() const { return velocity_; }
    void SetVelocity(const Vector2& value) { velocity_ = value; }
    /// Stops the glide.
    void StopMovement() { velocity_ = Vector2::zero(); }
    /// The position as fractions of the scrollable range.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    /// The horizontal fraction.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    /// The vertical fraction.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    /// The viewport in use.
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Extent {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
    };
    void UpdateBounds(Extent& view, Extent& contentBounds) const;
    Vector2 CalculateOffset(const Extent& view, const Extent& contentBounds, const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Vector2 velocity_;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    bool dragging_ = false;
    bool havePrev_ = false;
};

}  // namespace engine::ui

/// Names of the movement types.
template <>
struct engine::EnumTable<engine::ui::ScrollRect::MovementType> {
    static constexpr std::pair<engine::ui::ScrollRect::MovementType, const char*> entries[] = {
        {engine::ui::ScrollRect::MovementType::Unrestricted, "Unrestricted"},
        {engine::ui::ScrollRect::MovementType::Elastic, "Elastic"},
        {engine::ui::ScrollRect::MovementType::Clamped, "Clamped"}};
};
