/*
 * Moves a content rectangle inside a view rectangle in answer to drags, scroll steps and calls
 * from code, and treats the edges as the movement type asks. UpdateBounds measures both rectangles
 * in the view's local space, and CalculateOffset turns the two into the shift that brings a stray
 * edge back. The drag and scroll handlers place the content at once, while LateUpdate runs the
 * spring and the glide, measures the drag speed and reports movement. The handlers and LateUpdate
 * meet in the velocity and the dragging flag.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    // The settings are bound as plain members with no setter to check them, so limits are applied
    // where a value is used: LateUpdate holds decelerationRate to 0..1 and keeps elasticity above
    // zero.
    ComponentRegistry::Register<ScrollRect>("ScrollRect")
        .RequireTransform("RectTransform")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    return true;
}();

}  // namespace

// Takes over the settings and the two references only. Listeners of onValueChanged, the velocity
// and the drag state are left out, so a copy starts at rest with the members' defaults.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other),
      IInitializePotentialDragHandler(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      IScrollHandler(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity) {}

RectTransform* ScrollRect::viewRect() const {
    RectTransform* v = viewport.Get();
    return v != nullptr ? v : rectTransform();
}

// Both extents come out in the local space of viewRect(), which is what lets callers compare them
// edge by edge. Without content the bounds equal the view, so CalculateOffset finds nothing to
// correct at zero delta and the normalized position reads 0.
void ScrollRect::UpdateBounds(Extent& view, Extent& bounds) const {
    RectTransform* vr = viewRect();
    const Rect r = vr->rect();
    view = {r.min(), r.max()};
    RectTransform* c = content.Get();
    if (c == nullptr) {
        bounds = view;
        return;
    }
    // The corners go through world space because content may be rotated or scaled relative to the
    // view. Taking the minimum and maximum of all of them gives the enclosing upright box; the
    // infinite start values make the first corner set both ends.
    const auto corners = c->GetWorldCorners();
    bounds.min = Vector2(Mathf::Infinity, Mathf::Infinity);
    bounds.max = Vector2(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& w : corners) {
        const Vector3 l = vr->InverseTransformPoint(w);
        bounds.min = Vector2::Min(bounds.min, Vector2(l.x, l.y));
        bounds.max = Vector2::Max(bounds.max, Vector2(l.x, l.y));
    }
    // Content smaller than the view counts as view-sized, grown around its pivot.
    const Vector2 excess = view.size() - bounds.size();
    // With a view 100 wide, content 60 wide and pivot 0.5, the excess of 40 adds 20 on each side;
    // with pivot 0 all 40 go to the right. Afterwards the bounds are at least as large as the
    // view, so two opposite edges cannot both have a gap.
    const Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0.0f) {
            bounds.min[a] -= excess[a] * pivot[a];
            bounds.max[a] += excess[a] * (1.0f - pivot[a]);
        }
    }
}

// Gives the correction needed after the content has moved by delta. With a view from 0 to 100,
// content from 0 to 300 and a delta of 20, the left edge would sit at 20, so the offset is -20. An
// axis that is switched off gets no correction, and Unrestricted skips the checks altogether.
Vector2 ScrollRect::CalculateOffset(const Extent& view, const Extent& bounds, const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 min = bounds.min + delta, max = bounds.max + delta;
    if (horizontal) {
        if (min.x > view.min.x) {
            offset.x = view.min.x - min.x;
        } else if (max.x < view.max.x) {
            offset.x = view.max.x - max.x;
        }
    }
    if (vertical) {
        if (max.y < view.max.y) {
            offset.y = view.max.y - max.y;
        } else if (min.y > view.min.y) {
            offset.y = view.min.y - min.y;
        }
    }
    return offset;
}

// Turns the distance past an edge into a smaller visible one that grows towards viewSize but never
// gets beyond it. For a view of 100, a stretch of 20 shows as about 9.9 and one of 100 as about
// 35.5. The sign follows the input; a zero, negative or NaN view size gives 0 instead of a
// division by it.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (!(viewSize > 0.0f)) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// A switched-off axis keeps its present coordinate, so callers can pass a full position without
// checking the flags themselves. An unchanged position is not written.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!position.Equals(current)) c->SetAnchoredPosition(position);
}

// Zeroing the velocity here stops a running glide before any drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || content.Get() == nullptr)
        return;
    // Reset first so that a failed conversion leaves a zero start point and not the one from an
    // earlier drag.
    pointerStartLocal_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), eventData.position, eventData.pressEventCamera(), pointerStartLocal_);
    // OnDrag works from this start position and the pointer's start, not from the previous step,
    // so edge corrections do not add up during a drag.
    contentStartPosition_ = content.Get()->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    // The flag is cleared by OnDisable too, so a drag that was under way then stays ignored until
    // a new OnBeginDrag.
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActive()) return;
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    Extent view, bounds;
    UpdateBounds(view, bounds);
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // CalculateOffset expects a movement relative to where the content is now, because the bounds
    // were measured there, hence the subtraction of the current position.
    const Vector2 offset = CalculateOffset(view, bounds, position - c->anchoredPosition());
    // This puts the content exactly at the edge; Elastic then gives back part of the overshoot. At
    // 20 past the left edge of a view 100 wide the offset is -20, and subtracting RubberDelta's
    // -9.9 leaves the content 9.9 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Past an edge the content follows the finger less and less.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is left alone, so LateUpdate can carry on with the speed measured during the drag.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || content.Get() == nullptr) return;
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1.0f;  // a scroll down is positive; content up is positive
    // With a single free axis the larger of the two components drives it, so a sideways wheel also
    // scrolls a vertical list: a delta of (3, -1) becomes (0, 3).
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content.Get()->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is corrected here. An elastic rectangle may be scrolled past its edge, and
    // LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) {
        Extent view, bounds;
        UpdateBounds(view, bounds);
        position += CalculateOffset(view, bounds, position - content.Get()->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const float dt = Time::unscaledDeltaTime();
    Extent view, bounds;
    UpdateBounds(view, bounds);
    const Vector2 offset = CalculateOffset(view, bounds, Vector2::zero());
    // Work is done only while an edge is out of place or some speed is left. A zero time step is
    // skipped, and during a drag the position belongs to OnDrag.
    if (!dragging_ && (!offset.Equals(Vector2::zero()) || !velocity_.Equals(Vector2::zero())) && dt > 0.0f) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Each axis chooses for itself, so one can spring back while the other glides. The
            // spring starts from the glide's velocity, which lets fast content run past the edge
            // before it returns, and it works with inertia off as well.
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity_[a];
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed,
                                                std::max(elasticity, 1e-4f), Mathf::Infinity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[a] = speed;
            } else if (inertia) {
                // Raising the rate to the power of dt makes the slowdown independent of the frame
                // rate: at 0.135 a speed of 100 is 13.5 after one second, however many frames that
                // took. Speeds below 1 snap to zero so the glide comes to an end.
                velocity_[a] *= std::pow(Mathf::Clamp01(decelerationRate), dt);
                if (std::abs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            Extent v2, b2;
            UpdateBounds(v2, b2);
            position += CalculateOffset(v2, b2, position - c->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        // Has to run before prevPosition_ is renewed below, since it needs the position of the
        // earlier frame. The blend smooths jerky input: with dt at 0.02 the new speed counts for a
        // fifth.
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    // Comparing positions catches movement from every source, including code that moves the
    // content directly. The first pass after enabling only records the position and fires nothing.
    if (!havePrev_ || !c->anchoredPosition().Equals(prevPosition_)) {
        // Stored before the event goes out, so a listener that moves the content again is noticed
        // on the next pass.
        prevPosition_ = c->anchoredPosition();
        if (havePrev_) onValueChanged.Invoke(normalizedPosition());
        havePrev_ = true;
    }
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Extent view, bounds;
    UpdateBounds(view, bounds);
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0.0f) return view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f;
    // With a view from 0 to 100 and content from -50 to 250, 200 units are hidden and 50 of them
    // lie to the left, which gives 0.25.
    return (view.min[axis] - bounds.min[axis]) / hidden;
}

// The inverse of NormalizedOnAxis. The value is not limited to 0..1, and the position is written
// directly, so this also moves an axis whose flag is off. Listeners hear of it from the next
// LateUpdate.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    // Comes before the measuring so that a pending layout pass cannot change the content's size
    // after the target has been worked out.
    LayoutRebuilder::FlushIfPending();
    Extent view, bounds;
    UpdateBounds(view, bounds);
    const float hidden = bounds.size()[axis] - view.size()[axis];
    const float wantedMin = view.min[axis] - value * hidden;
    const float delta = wantedMin - bounds.min[axis];
    // A shift of at most 0.01 is ignored, and in that case the velocity survives too; a real move
    // stops the glide on this axis.
    if (std::abs(delta) <= 0.01f) return;
    Vector2 position = c->anchoredPosition();
    position[axis] += delta;
    c->SetAnchoredPosition(position);
    velocity_[axis] = 0.0f;
}

Vector2 ScrollRect::normalizedPosition() const {
    return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedOnAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOnAxis(value, 0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedOnAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOnAxis(value, 1);
}

// Forgetting the previous position keeps a move made while disabled from being reported as a
// scroll.
void ScrollRect::OnEnable() {
    havePrev_ = false;
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero();
}

}  // namespace engine::ui
