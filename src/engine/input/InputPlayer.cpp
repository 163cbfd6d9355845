/*
 * Feeds a recording into the input queue one playback frame at a time. Play loads the recording
 * into a single shared system object and queues frame 0 itself, then the engine's end-of-frame
 * call advances the counter and queues the next frame. Playback ends when the cursor passes the
 * last event.
 */
#include "engine/input/InputPlayer.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {

// Queues each playback frame's events at the end of the frame before it, so they are applied at the
// input step of the frame they were recorded for.
struct PlayerSystem : EngineSystem {
    InputRecording recording;
    size_t next = 0;
    int frame = 0;
    bool playing = false;

    void QueueFrame() {
        const auto& events = recording.events();
        // Relies on the events being sorted by frame. With events at frames 0, 0 and 2, Play
        // queues two, frame 1 queues none, and frame 2 queues the third and ends playback.
        while (next < events.size() && events[next].frame <= frame) {
            const InputEvent& e = events[next++];
            switch (e.kind) {
                case InputEvent::Kind::Touch:
                    Input::QueueTouch(e.id, e.phase, e.position);
                    break;
                case InputEvent::Kind::Key:
                    Input::QueueKey(static_cast<KeyCode>(e.id), e.down);
                    break;
                case InputEvent::Kind::MouseButton:
                    Input::QueueMouseButton(e.id, e.down);
                    break;
                case InputEvent::Kind::MousePosition:
                    Input::QueueMousePosition(e.position);
                    break;
            }
        }
        if (next >= events.size()) playing = false;
    }
    void OnEndOfFrame() override {
        if (!playing) return;
        ++frame;
        QueueFrame();
    }
    void OnReset() override {
        recording = InputRecording();
        next = 0;
        frame = 0;
        playing = false;
    }
};

// Adds the system to the engine on first use only; it is static because the engine is handed its
// address.
PlayerSystem& S() {
    static PlayerSystem system;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::AddSystem(&system);
    }
    return system;
}

}  // namespace

void InputPlayer::Play(InputRecording recording) {
    PlayerSystem& s = S();
    s.recording = std::move(recording);
    s.next = 0;
    s.frame = 0;
    // Must come before QueueFrame, which clears the flag again when nothing is left, as with an
    // empty recording.
    s.playing = true;
    s.QueueFrame();
}

void InputPlayer::Stop() {
    S().playing = false;
}

bool InputPlayer::isPlaying() {
    return S().playing;
}

int InputPlayer::frame() {
    return S().frame;
}

}  // namespace engine
