#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// The phase of a touch in the current frame.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// One finger on the screen in the current frame.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

/// Key codes, numbered as common engines number them.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    /// Also the phone's back key, as phones report it.
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Home = 278,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Menu = 319,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325,
};

/// Touches, keys and the mouse as seen in the current frame. Nothing reads the OS: input is fed
/// through a queue (by tests, the autopilot and recorded input files) and applied at the input step
/// of the next frame. Each finger, key and mouse button takes at most one queued event per frame, so
/// a whole gesture may be queued at once and plays out over consecutive frames.
class Input {
public:
    /// The number of touches this frame.
    static int touchCount();
    /// The touch at `index` (a default touch when out of range).
    static Touch GetTouch(int index);
    /// All touches this frame.
    static const std::vector<Touch>& touches();

    /// Whether the key is held / went down this frame / went up this frame.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Whether any key or mouse button is held / went down this frame.
    static bool anyKey();
    static bool anyKeyDown();

    /// Mouse buttons 0 (left), 1 (right), 2 (middle): held / pressed / released this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// The mouse position in pixels (z = 0).
    static Vector3 mousePosition();

    /// Queues a touch event: Began, Moved, Stationary, Ended or Canceled at `position` in pixels.
    static void QueueTouch(int fingerId, TouchPhase phase, const Vector2& position);
    /// Queues a key going down (true) or up (false).
    static void QueueKey(KeyCode key, bool down);
    /// Queues a key press: down in one frame, up in the next.
    static void QueueKeyPress(KeyCode key);
    /// Queues a mouse button change.
    static void QueueMouseButton(int button, bool down);
    /// Queues a mouse move.
    static void QueueMousePosition(const Vector2& position);
    /// Queues a tap: the finger goes down at `position` in one frame and up in the next.
    static void QueueTap(int fingerId, const Vector2& position);
    /// Queues a swipe: down at `from`, `moveFrames` even steps to `to` (at least one), then up at `to`,
    /// one event per frame.
    static void QueueSwipe(int fingerId, const Vector2& from, const Vector2& to, int moveFrames = 3);
    /// The number of events still queued.
    static int QueuedCount();

    /// Applies this frame's queued events (frame step 2).
    static void Update();
    /// Forgets every touch, key and queued event.
    static void Reset();
};

}  // namespace engine
