/*
 * Converts input events between a line-based text format and a list sorted by frame. Parse splits
 * each line into words, checks them and passes good events to the Add methods, which all go
 * through Insert, so the list stays in order whatever the order of the lines. ToText walks that
 * list and writes lines in the form Parse reads. LoadFile and SaveFile wrap the two with file
 * access and log failures.
 */
#include "engine/input/InputRecording.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/input/KeyCodeNames.h"
#include "engine/io/FileSystem.h"
#include "engine/lang/Parse.h"

namespace engine {

namespace {

// Splits a line at runs of white space. The words are views into the caller's text, so they must
// not outlive it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsWhiteSpace(line[i]))
            ++i;
        size_t j = i;
        while (j < line.size() && !IsWhiteSpace(line[j]))
            ++j;
        // Trailing white space leaves j equal to i, and this check keeps that from adding an empty
        // word.
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// Refuses infinities and NaN as well as text that is no number, so parsed positions are finite.
bool FiniteFloat(std::string_view text, float& value) {
    return TryParseFloat(text, value) && std::isfinite(value);
}

// Matches the two exact lower-case words; for other text it returns false and leaves `down`
// unchanged.
bool UpDown(std::string_view text, bool& down) {
    if (text == "down") {
        down = true;
        return true;
    }
    if (text == "up") {
        down = false;
        return true;
    }
    return false;
}

// Without a precision, to_chars gives the shortest text that reads back as the same float,
// whatever the locale: 0.1f becomes "0.1". It writes no terminating zero, so the string is cut at
// result.ptr.
std::string Number(float v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), v);
    return std::string(buffer, result.ptr);
}

}  // namespace

// Keeps events_ sorted by frame, which the binary search here, lastFrame and the player depend on.
// With frames 0, 2, 2, 5 in the list, a new event of frame 2 goes in at index 3, just before the
// 5.
void InputRecording::Insert(const InputEvent& e) {
    // After every event of the same frame, so a frame's events keep their order.
    auto it = std::upper_bound(events_.begin(), events_.end(), e.frame,
                               [](int frame, const InputEvent& x) { return frame < x.frame; });
    events_.insert(it, e);
}

void InputRecording::AddTouch(int frame, int fingerId, TouchPhase phase, const Vector2& position) {
    InputEvent e;
    e.frame = frame;
    e.kind = InputEvent::Kind::Touch;
    e.id = fingerId;
    e.phase = phase;
    e.position = position;
    Insert(e);
}

void InputRecording::AddKey(int frame, KeyCode key, bool down) {
    InputEvent e;
    e.frame = frame;
    e.kind = InputEvent::Kind::Key;
    e.id = static_cast<int>(key);
    e.down = down;
    Insert(e);
}

void InputRecording::AddMouseButton(int frame, int button, bool down) {
    InputEvent e;
    e.frame = frame;
    e.kind = InputEvent::Kind::MouseButton;
    e.id = button;
    e.down = down;
    Insert(e);
}

void InputRecording::AddMousePosition(int frame, const Vector2& position) {
    InputEvent e;
    e.frame = frame;
    e.kind = InputEvent::Kind::MousePosition;
    e.position = position;
    Insert(e);
}

// Goes through the text line by line, counting from 1 so warnings match what an editor shows.
// Blank and comment-only lines count too, though they yield nothing.
InputRecording InputRecording::Parse(std::string_view text, std::string_view source) {
    InputRecording out;
    int lineNumber = 0;
    size_t start = 0;
    // A last line without a newline is still read: in "a\nb" the second pass takes end as 3 and
    // sets start to 4, which ends the loop. Text ending in a newline gives one more empty line,
    // which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Cut before splitting, so a comment may also follow an event on its line.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> w = Words(line);
        if (w.empty()) continue;
        // Logs the current line and goes on. It captures by reference and shows the line without
        // its comment.
        auto bad = [&](const char* why) {
            Debug::LogWarning(std::string(source) + ":" + std::to_string(lineNumber) + ": " + why +
                              ", line skipped: " + std::string(TrimWhiteSpace(line)));
        };
        int frame = 0;
        if (!TryParseInt(w[0], frame) || frame < 0) {
            bad("the frame must be a whole number of 0 or more");
        } else if (w.size() < 2) {
            bad("no event");
        } else if (w[1] == "touch") {
            int finger = 0;
            TouchPhase phase = TouchPhase::Began;
            float x = 0.0f;
            float y = 0.0f;
            // The word count is tested first, because the later tests index up to w[5] and
            // short-circuiting keeps them from running on a shorter line. The other event kinds
            // follow the same pattern.
            if (w.size() != 6 || !TryParseInt(w[2], finger) || finger < 0 || !TryParseEnum(w[3], phase) ||
                !FiniteFloat(w[4], x) || !FiniteFloat(w[5], y)) {
                bad("expected: <frame> touch <finger> <phase> <x> <y>");
            } else {
                out.AddTouch(frame, finger, phase, Vector2(x, y));
            }
        } else if (w[1] == "key") {
            KeyCode key = KeyCode::None;
            bool down = false;
            // None is a valid enum name but stands for no key, so it is refused here.
            if (w.size() != 4 || !TryParseEnum(w[2], key) || key == KeyCode::None || !UpDown(w[3], down)) {
                bad("expected: <frame> key <key> <down|up>");
            } else {
                out.AddKey(frame, key, down);
            }
        } else if (w[1] == "mouse") {
            int button = 0;
            bool down = false;
            if (w.size() != 4 || !TryParseInt(w[2], button) || button < 0 || button > 2 ||
                !UpDown(w[3], down)) {
                bad("expected: <frame> mouse <0|1|2> <down|up>");
            } else {
                out.AddMouseButton(frame, button, down);
            }
        } else if (w[1] == "mousemove") {
            float x = 0.0f;
            float y = 0.0f;
            if (w.size() != 4 || !FiniteFloat(w[2], x) || !FiniteFloat(w[3], y)) {
                bad("expected: <frame> mousemove <x> <y>");
            } else {
                out.AddMousePosition(frame, Vector2(x, y));
            }
        } else {
            bad("unknown event");
        }
    }
    return out;
}

// An empty file gives an empty recording, not nullopt. The path is passed on as the source, so
// warnings about bad lines name the file.
std::optional<InputRecording> InputRecording::LoadFile(const std::string& path) {
    std::optional<std::string> text = FileSystem::ReadText(path);
    if (!text) {
        Debug::LogError("Input recording not found or unreadable: " + path);
        return std::nullopt;
    }
    return Parse(*text, path);
}

// A touch of finger 0 moving to (1.5, 2) in frame 3 becomes "3 touch 0 Moved 1.5 2". Comments and
// skipped lines of a parsed file are not kept in the list, so saving a loaded recording drops
// them.
std::string InputRecording::ToText() const {
    std::string out;
    for (const InputEvent& e : events_) {
        out += std::to_string(e.frame);
        switch (e.kind) {
            case InputEvent::Kind::Touch:
                out += " touch " + std::to_string(e.id) + " " + EnumToString(e.phase) + " " +
                       Number(e.position.x) + " " + Number(e.position.y);
                break;
            case InputEvent::Kind::Key:
                out += " key " + EnumToString(static_cast<KeyCode>(e.id)) + (e.down ? " down" : " up");
                break;
            case InputEvent::Kind::MouseButton:
                out += " mouse " + std::to_string(e.id) + (e.down ? " down" : " up");
                break;
            case InputEvent::Kind::MousePosition:
                out += " mousemove " + Number(e.position.x) + " " + Number(e.position.y);
                break;
        }
        out += '\n';
    }
    return out;
}

bool InputRecording::SaveFile(const std::string& path) const {
    // WriteAtomic has already logged the system's reason; the line below adds that it was a
    // recording that failed.
    if (!FileSystem::WriteAtomic(path, ToText())) {
        Debug::LogError("Input recording could not be written: " + path);
        return false;
    }
    return true;
}

}  // namespace engine
