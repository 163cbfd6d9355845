#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

/// The ear of the scene, and the global audio settings: a volume that scales every source and a
/// pause that holds every source where it is.
class AudioListener : public Behaviour {
public:
    /// The global volume (0..1, default 1).
    static float volume();
    /// Sets the global volume (clamped to 0..1).
    static void SetVolume(float value);
    /// Whether all audio is paused.
    static bool pause();
    /// Pauses or resumes all audio.
    static void SetPause(bool value);
};

}  // namespace engine
