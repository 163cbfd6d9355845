#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

/// One recorded input event, to be queued in a given frame of a playback.
struct InputEvent {
    /// What the event changes.
    enum class Kind { Touch = 0, Key = 1, MouseButton = 2, MousePosition = 3 };
    /// The frame, counted from the start of the playback (0 is the first frame played).
    int frame = 0;
    /// What the event changes.
    Kind kind = Kind::Touch;
    /// The finger, key code or mouse button.
    int id = 0;
    /// The phase of a touch.
    TouchPhase phase = TouchPhase::Began;
    /// Whether a key or button goes down (true) or up.
    bool down = false;
    /// The position of a touch or of the mouse, in pixels.
    Vector2 position;
};

/// A recorded input file: a small text format, one event per line, frames in any order:
///     # comment
///     <frame> touch <finger> <Began|Moved|Stationary|Ended|Canceled> <x> <y>
///     <frame> key <KeyCode name or number> <down|up>
///     <frame> mouse <button> <down|up>
///     <frame> mousemove <x> <y>
/// Bad lines are skipped with a log line naming the file and line.
class InputRecording {
public:
    /// Parses a recording (never fails as a whole; bad lines are logged and skipped).
    static InputRecording Parse(std::string_view text, std::string_view source = "input recording");
    /// Reads and parses a file; nullopt (logged) when it cannot be read.
    static std::optional<InputRecording> LoadFile(const std::string& path);
    /// The recording in the file format, one event per line in frame order.
    std::string ToText() const;
    /// Writes ToText() to a file atomically; false (logged) on failure.
    bool SaveFile(const std::string& path) const;

    /// Adds a touch event.
    void AddTouch(int frame, int fingerId, TouchPhase phase, const Vector2& position);
    /// Adds a key going down or up.
    void AddKey(int frame, KeyCode key, bool down);
    /// Adds a mouse button going down or up.
    void AddMouseButton(int frame, int button, bool down);
    /// Adds a mouse move.
    void AddMousePosition(int frame, const Vector2& position);

    /// The events in frame order (events of one frame keep their file order).
    const std::vector<InputEvent>& events() const { return events_; }
    /// The last frame that holds an event, or -1 when empty.
    int lastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

private:
    void Insert(const InputEvent& e);
    std::vector<InputEvent> events_;
};

}  // namespace engine
