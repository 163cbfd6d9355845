#pragma once

#include "engine/input/InputRecording.h"

namespace engine {

/// Plays a recorded input file through the input queue: the events of playback frame n are queued
/// before frame n's input step, frame 0 being the next frame after Play. As with any queued input,
/// a finger, key or button takes one event per frame, so extra events of a frame spill into the next.
class InputPlayer {
public:
    /// Starts playing a recording (replacing one that plays).
    static void Play(InputRecording recording);
    /// Stops playing; events already queued stay queued.
    static void Stop();
    /// Whether a recording is playing (until its last frame has been queued).
    static bool isPlaying();
    /// The playback frame the next frame will be.
    static int frame();
};

}  // namespace engine
