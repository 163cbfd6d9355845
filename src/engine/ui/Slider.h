#pragma once

#include "engine/core/Event.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

/// A control whose value runs from minValue to maxValue; dragging or pressing along it sets the value,
/// and the fill and handle rectangles show it (a filled image as fill takes the value as its fill).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    /// The direction the value grows in.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Slider() = default;
    Slider(const Slider& other);

    /// The rectangle stretched to the value.
    Ref<RectTransform> fillRect;
    /// The rectangle placed at the value.
    Ref<RectTransform> handleRect;
    /// Fired with the new value each time it changes (not by SetValueWithoutNotify).
    Event<float> onValueChanged;

    /// The direction.
    Direction direction() const { return direction_; }
    void SetDirection(Direction value);
    /// The smallest value.
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    /// The largest value.
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    /// Whether the value is rounded to whole numbers.
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    /// The value, within [minValue, maxValue].
    float value() const { return value_; }
    void SetValue(float value);
    /// Sets the value without firing onValueChanged.
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

private:
    void Set(float value, bool send);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reverse() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Vector2 offset_;
};

}  // namespace engine::ui

/// Names of the slider directions.
template <>
struct engine::EnumTable<engine::ui::Slider::Direction> {
    static constexpr std::pair<engine::ui::Slider::Direction, const char*> entries[] = {
        {engine::ui::Slider::Direction::LeftToRight, "LeftToRight"},
        {engine::ui::Slider::Direction::RightToLeft, "RightToLeft"},
        {engine::ui::Slider::Direction::BottomToTop, "BottomToTop"},
        {engine::ui::Slider::Direction::TopToBottom, "TopToBottom"}};
};
