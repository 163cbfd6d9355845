#pragma once

namespace engine {
class GameObject;
}

namespace engine::ui {

class EventSystem;

/// What every UI event carries: the event system and whether a handler used the event.
class BaseEventData {
public:
    /// Data for an event of `eventSystem`.
    explicit BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    /// Marks the event as used.
    void Use() { used_ = true; }
    /// Clears the used mark.
    void Reset() { used_ = false; }
    /// Whether a handler used the event.
    bool used() const { return used_; }
    /// The event system that sent the event.
    EventSystem* eventSystem() const { return eventSystem_; }
    /// The object selected in that event system, or null.
    GameObject* selectedObject() const;

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

}  // namespace engine::ui
