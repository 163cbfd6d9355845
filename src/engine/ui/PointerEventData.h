#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {
class Camera;
}

namespace engine::ui {

/// The state of one pointer (a finger or the mouse) as the UI's handlers see it.
class PointerEventData : public BaseEventData {
public:
    /// The mouse buttons (a finger is the left button).
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    /// Data for a pointer of `eventSystem`.
    explicit PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

    /// The object the pointer is over (its topmost enter handler chain starts there).
    Ref<GameObject> pointerEnter;
    /// The object that took the press (a down or click handler), cleared on release.
    Ref<GameObject> pointerPress;
    /// The object that took the previous press.
    Ref<GameObject> lastPress;
    /// The object under the pointer when it went down, handler or not.
    Ref<GameObject> rawPointerPress;
    /// The object that takes drag events, when there is one.
    Ref<GameObject> pointerDrag;
    /// The objects with enter handlers the pointer is inside, innermost first.
    std::vector<Ref<GameObject>> hovered;
    /// The topmost hit this frame.
    RaycastResult pointerCurrentRaycast;
    /// The topmost hit when the pointer went down.
    RaycastResult pointerPressRaycast;
    /// Whether releasing now would click.
    bool eligibleForClick = false;
    /// The finger id (the mouse is -1).
    int pointerId = 0;
    /// Screen position in pixels.
    Vector2 position;
    /// Movement since the last frame.
    Vector2 delta;
    /// Screen position where the pointer went down.
    Vector2 pressPosition;
    /// Unscaled time of the last press.
    float clickTime = 0.0f;
    /// Presses in a row on the same object, each within 0.3 s of the last.
    int clickCount = 0;
    /// Scroll amount of a scroll event.
    Vector2 scrollDelta;
    /// Whether a drag starts only past the event system's drag threshold.
    bool useDragThreshold = true;
    /// Whether a drag is under way.
    bool dragging = false;
    /// The button.
    InputButton button = InputButton::Left;

    /// The camera the object under the pointer was found through (null for screen-space UI).
    Camera* enterEventCamera() const;
    /// The camera the press was found through (null for screen-space UI).
    Camera* pressEventCamera() const;
    /// Whether the pointer moved this frame.
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    /// Whether this is a scroll.
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine::ui
