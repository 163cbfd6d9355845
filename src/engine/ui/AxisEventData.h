#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"

namespace engine::ui {

/// A direction of keyboard navigation.
enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

/// A navigation event: the direction keys moved the selection in.
class AxisEventData : public BaseEventData {
public:
    /// Data for an event of `eventSystem`.
    explicit AxisEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}
    /// The raw move vector.
    Vector2 moveVector;
    /// The direction.
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine::ui
