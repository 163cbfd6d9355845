/*
 * Holds a number within a range, shows it through the anchors of a fill and a handle, and changes
 * it from presses and drags. Changes to the value or range pass through Set, which clamps, stores,
 * redraws and then notifies. Pointer input is turned into a fraction of the track by UpdateDrag
 * and takes the same path.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    // A value is clamped to the range in force when it is set, so the limits need to be set first:
    // 50 given while the maximum is still 1 ends up as 1.
    ComponentRegistry::Register<Slider>("Slider")
        .RequireTransform("RectTransform")
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Property("direction", &Slider::SetDirection)
        .Property("minValue", &Slider::SetMinValue)
        .Property("maxValue", &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::SetWholeNumbers)
        .Property("value", &Slider::SetValueWithoutNotify);
    return true;
}();

}  // namespace

// Listeners and the grip offset are not carried over to the copy.
Slider::Slider(const Slider& other)
    : Selectable(other),
      IDragHandler(other),
      IInitializePotentialDragHandler(other),
      fillRect(other.fillRect),
      handleRect(other.handleRect),
      direction_(other.direction_),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_) {}

void Slider::SetDirection(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // Needed even though Set redraws, because Set returns early when the value is unchanged. With
    // value 5 and maximum 10, raising the minimum from 0 to 4 keeps the 5 but moves the handle
    // from 0.5 to about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

// NaN and infinity become the minimum. The limits may be given in reverse order, so they are
// sorted first, as std::clamp requires: with minimum 10 and maximum 0, a value of 12 gives 10.
float Slider::Clamp(float value) const {
    if (!std::isfinite(value)) value = minValue_;
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    // A range of no width has no fraction to compute, so it counts as 0.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::Set(float value, bool send) {
    const float v = Clamp(value);
    // Compared after clamping and rounding, so dragging a whole-number slider from 3 to 3.2
    // neither redraws nor notifies.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    // Sent last, so a listener sees the new value and the updated visuals.
    if (send) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 aMin = Vector2::zero(), aMax = Vector2::one();
        Image* image = fill->gameObject()->GetComponent<Image>();
        if (image != nullptr && image->type() == Image::Type::Filled) {
            // A filled image shows the amount itself, so its rectangle stays stretched over the
            // whole track; other fills are resized through their anchors.
            image->SetFillAmount(n);
        } else if (reverse()) {
            aMin[a] = 1.0f - n;
        } else {
            aMax[a] = n;
        }
        fill->SetAnchorMin(aMin);
        fill->SetAnchorMax(aMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 aMin = Vector2::zero(), aMax = Vector2::one();
        // Equal anchors on the sliding axis make the handle follow a point. At 0.25 it sits at
        // 0.25, or at 0.75 when reversed, where the fill spans 0.75 to 1.
        aMin[a] = aMax[a] = reverse() ? 1.0f - n : n;
        handle->SetAnchorMin(aMin);
        handle->SetAnchorMax(aMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.Get();
    RectTransform* fill = fillRect.Get();
    // The track is the parent of the handle, or of the fill when there is no handle; with neither,
    // dragging has no effect.
    RectTransform* area = handle != nullptr ? handle->parentRectTransform() : nullptr;
    if (area == nullptr && fill != nullptr) area = fill->parentRectTransform();
    if (area == nullptr) return;
    const Rect r = area->rect();
    const int a = axis();
    const float size = a == 0 ? r.width : r.height;
    if (!(size > 0.0f)) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    // Measured from the corner of the track and less the grip offset. On a track 200 wide, 50
    // gives 0.25, or 0.75 when reversed; points beyond the ends are held to 0 and 1.
    local = local - r.position() - offset_;
    const float v = Mathf::Clamp01(local[a] / size);
    SetNormalizedValue(reverse() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on every press, so the grip of an earlier drag does not shift this one.
    offset_ = Vector2::zero();
    // A press on the handle keeps the grip where the finger is; elsewhere the handle jumps there.
    RectTransform* handle = handleRect.Get();
    const Camera* camera = eventData.pressEventCamera();
    if (handle != nullptr &&
        RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position, camera)) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position, camera,
                                                                     local))
            offset_ = local;
        // A press on the handle alone leaves the value as it is; only a following drag changes it.
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each drag event, so switching the slider off in mid-drag stops the value from
    // moving.
    if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Without the threshold the handle can respond to the smallest movement.
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly and not through Set, so bringing the value into range on enabling sends no
    // event.
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() {
    UpdateVisuals();
}

}  // namespace engine::ui
