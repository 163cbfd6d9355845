/*
 * Turns queued input events into a per-frame state of touches, keys and mouse position. The Queue
 * functions just append to one shared queue; Update, meant to run once a frame, applies at most
 * one event per finger, key or mouse position and holds the rest for later frames, so a press and
 * its release are seen in different frames. The getters read the state that the last Update left.
 * Reset empties both state and queue.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

enum class EventKind { Touch, Key, MouseButton, MousePosition };

struct QueuedEvent {
    EventKind kind;
    int id;  // finger, key code or button
    TouchPhase phase;
    bool down;
    Vector2 position;
};

constexpr int kKeyCount = 512;

struct InputState {
    std::vector<Touch> touches;
    std::vector<QueuedEvent> queue;
    std::vector<QueuedEvent> later;
    std::vector<int> usedIds;  // ids that took an event this frame, tagged by kind
    std::array<bool, kKeyCount> held{};
    std::array<bool, kKeyCount> down{};
    std::array<bool, kKeyCount> up{};
    Vector2 mouse;
};

InputState& S() {
    static InputState state;
    return state;
}

// Buttons 0-2 are the mouse keys; other numbers would alias keyboard keys.
bool IsMouseButton(int button) {
    return button >= 0 && button <= 2;
}
KeyCode MouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

// Codes outside the table fold onto slot 0, which the any-key checks skip.
int KeyIndex(KeyCode key) {
    const int k = static_cast<int>(key);
    return (k >= 0 && k < kKeyCount) ? k : 0;
}

// An event for an unlisted finger starts a touch with whatever phase it carries, and Began on a
// listed finger restarts its entry; in both cases there is no movement yet.
void ApplyTouch(InputState& s, const QueuedEvent& e) {
    auto it =
        std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.id; });
    if (e.phase == TouchPhase::Began || it == s.touches.end()) {
        if (it == s.touches.end()) {
            s.touches.push_back({});
            it = s.touches.end() - 1;
        }
        it->fingerId = e.id;
        it->position = e.position;
        it->deltaPosition = Vector2();
        it->deltaTime = 0.0f;
        it->phase = e.phase == TouchPhase::Began ? TouchPhase::Began : e.phase;
        return;
    }
    // Needs the old position, so it comes before the overwrite below.
    it->deltaPosition = e.position - it->position;
    it->deltaTime = Time::unscaledDeltaTime();
    it->position = e.position;
    it->phase = e.phase;
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<size_t>(index)];
}

// The reference is to the live list, whose contents change with the next Update or Reset.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}

bool Input::GetKey(KeyCode key) {
    return S().held[KeyIndex(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return S().down[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return S().up[KeyIndex(key)];
}

bool Input::anyKey() {
    const auto& h = S().held;
    return std::any_of(h.begin() + 1, h.end(), [](bool b) { return b; });
}

bool Input::anyKeyDown() {
    const auto& d = S().down;
    return std::any_of(d.begin() + 1, d.end(), [](bool b) { return b; });
}

bool Input::GetMouseButton(int button) {
    return IsMouseButton(button) && GetKey(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return IsMouseButton(button) && GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return IsMouseButton(button) && GetKeyUp(MouseKey(button));
}

Vector3 Input::mousePosition() {
    return Vector3(S().mouse.x, S().mouse.y, 0.0f);
}

void Input::QueueTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    S().queue.push_back({EventKind::Touch, fingerId, phase, false, position});
}

void Input::QueueKey(KeyCode key, bool down) {
    S().queue.push_back({EventKind::Key, KeyIndex(key), TouchPhase::Began, down, {}});
}

// Both events share one key, so Update applies the release at least a frame after the press.
void Input::QueueKeyPress(KeyCode key) {
    QueueKey(key, true);
    QueueKey(key, false);
}

void Input::QueueMouseButton(int button, bool down) {
    if (!IsMouseButton(button)) {
        Debug::LogWarning("Input: there is no mouse button " + std::to_string(button) + ", ignored");
        return;
    }
    QueueKey(MouseKey(button), down);
}

void Input::QueueMousePosition(const Vector2& position) {
    S().queue.push_back({EventKind::MousePosition, 0, TouchPhase::Began, false, position});
}

void Input::QueueTap(int fingerId, const Vector2& position) {
    QueueTouch(fingerId, TouchPhase::Began, position);
    QueueTouch(fingerId, TouchPhase::Ended, position);
}

// From x = 0 to 100 with moveFrames 4, the moves land on 25, 50, 75 and 100. With Began and Ended
// that makes six events, which take six Updates as they share one finger.
void Input::QueueSwipe(int fingerId, const Vector2& from, const Vector2& to, int moveFrames) {
    moveFrames = std::max(1, moveFrames);
    QueueTouch(fingerId, TouchPhase::Began, from);
    for (int i = 1; i <= moveFrames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
        QueueTouch(fingerId, TouchPhase::Moved, from + (to - from) * t);
    }
    QueueTouch(fingerId, TouchPhase::Ended, to);
}

int Input::QueuedCount() {
    return static_cast<int>(S().queue.size());
}

void Input::Update() {
    InputState& s = S();
    // Touches that ended last frame leave; the others stand still unless an event moves them.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2();
    }
    // Down and up last one frame. Clearing them before the empty-queue return keeps an idle frame
    // from reporting an old press again.
    s.down.fill(false);
    s.up.fill(false);
    if (s.queue.empty()) return;

    s.usedIds.clear();
    s.later.clear();
    for (const QueuedEvent& e : s.queue) {
        // Key 5 becomes 100005 and finger 5 stays 5, so equal ids of different kinds do not block
        // each other while ids stay within 0 to 99999.
        const int tag = static_cast<int>(e.kind) * 100000 + e.id;
        if (std::find(s.usedIds.begin(), s.usedIds.end(), tag) != s.usedIds.end()) {
            // Once an id has taken an event, its further ones all wait, which keeps them in order.
            s.later.push_back(e);
            continue;
        }
        s.usedIds.push_back(tag);
        switch (e.kind) {
            case EventKind::Touch:
                ApplyTouch(s, e);
                break;
            case EventKind::Key:
                // A repeated down for a held key sets no new down flag, and a release of a key
                // that is not held sets no up flag.
                if (e.down && !s.held[e.id]) s.down[e.id] = true;
                if (!e.down && s.held[e.id]) s.up[e.id] = true;
                s.held[e.id] = e.down;
                break;
            case EventKind::MouseButton:
                break;
            case EventKind::MousePosition:
                s.mouse = e.position;
                break;
        }
    }
    // The held-back events become the next frame's queue; the handled ones are cleared from
    // `later` before its next use.
    s.queue.swap(s.later);
}

// usedIds is left alone because Update empties it before use.
void Input::Reset() {
    InputState& s = S();
    s.touches.clear();
    s.queue.clear();
    s.later.clear();
    s.held.fill(false);
    s.down.fill(false);
    s.up.fill(false);
    s.mouse = Vector2();
}

}  // namespace engine
