#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class BaseEventData;
class PointerEventData;
class PointerInputModule;

/// Sends touches, the mouse and navigation keys to the UI. Each frame (after input is read) the
/// current event system turns every touch into pointer events on what a finger would touch: the
/// topmost hit of RaycastAll, so a covering popup takes the touch. It also keeps the selected object.
/// The first enabled event system is the current one.
class EventSystem : public UIBehaviour {
public:
    EventSystem();
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    /// The current event system, or null.
    static EventSystem* current();

    /// How far (pixels) a pointer must move from its press before a drag starts.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int value) { pixelDragThreshold_ = value < 0 ? 0 : value; }
    /// Whether the submit (Return), cancel (Escape) and arrow keys send events to the selected object.
    bool sendNavigationEvents = true;
    /// The object selected when the event system starts.
    GameObject* firstSelectedGameObject = nullptr;

    /// The selected object, or null.
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    /// Whether a selection change is under way (its select and deselect events are being sent).
    bool alreadySelecting() const { return selecting_; }
    /// Selects `selected` (null deselects): the old object gets a deselect event, the new a select
    /// event. A selection made while another is being made is refused with a log line.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* eventData = nullptr);

    /// Every hit at the pointer's position through every enabled raycaster, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    /// Whether the pointer (a finger id; -1 for the mouse, or any pointer when none is known) is over
    /// a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// The state of a pointer, or null when it is not down or known.
    PointerEventData* GetPointerEventData(int pointerId) const;
    /// Queues a scroll at a screen position, sent at the next input step.
    void QueueScroll(const Vector2& position, const Vector2& delta);

    /// Handles this frame's input (the UI system calls it for the current event system).
    void Process();
    /// Forgets the static list of event systems (engine reset).
    static void ResetStatics();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    int pixelDragThreshold_ = 10;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::unique_ptr<PointerInputModule> input_;
};

}  // namespace engine::ui
