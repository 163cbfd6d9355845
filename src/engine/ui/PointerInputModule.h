#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {

class EventSystem;
class PointerEventData;

/// Turns touches, the mouse and navigation keys of one frame into UI events for an event system:
/// press (down, potential drag), move (enter, exit), drag (begin past the threshold, drag, end, drop),
/// release (up, click when released over the pressed object), scroll, and the selected object's update,
/// submit, cancel and move events.
class PointerInputModule {
public:
    /// A module sending to `eventSystem`.
    explicit PointerInputModule(EventSystem* eventSystem);
    ~PointerInputModule();

    /// Handles this frame's input.
    void Process();
    /// The state of a pointer, or null.
    PointerEventData* GetPointerData(int pointerId) const;
    /// Whether a known pointer is over a UI object (any pointer when pointerId is -1 and no mouse).
    bool IsPointerOverGameObject(int pointerId) const;
    /// Queues a scroll for the next Process.
    void QueueScroll(const Vector2& position, const Vector2& delta);
    /// Releases every pointer (exit and end-drag events) and forgets them.
    void ReleaseAll();

private:
    PointerEventData& Data(int pointerId, bool& fresh);
    void Raycast(PointerEventData& data);
    void ProcessTouch(const Touch& touch);
    void ProcessMouse();
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOver, PointerEventData& data);
    void ProcessScrolls();
    void ProcessKeys();

    struct Scroll {
        Vector2 position;
        Vector2 delta;
    };
    // A pointer's state outlives the touch: the next touch of the same finger reuses it (no allocation)
    // and its last press counts towards a double tap.
    struct Pointer {
        std::unique_ptr<PointerEventData> data;
        bool down = false;
    };

    EventSystem* eventSystem_;
    std::map<int, Pointer> pointers_;
    // Pointers released while a handler runs stay alive until the frame's processing ends.
    std::vector<std::unique_ptr<PointerEventData>> retired_;
    bool processing_ = false;
    std::vector<Scroll> scrolls_;
    std::vector<Touch> touches_;            // this frame's touches (reused)
    std::vector<RaycastResult> results_;    // raycast hits (reused)
    std::vector<Ref<GameObject>> exiting_;  // the hovered objects a lift leaves (reused)
    Vector2 lastMouse_;
};

}  // namespace engine::ui
