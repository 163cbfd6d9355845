#pragma once

#include <memory>

#include "track/objects/BaseO.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// Loops a positional sound while its piece is active.
class SoundActivator : public BaseO {
public:
    std::shared_ptr<engine::AudioClip> info;
    float pitch = 1.0f;
    float volume = 1.0f;
    /// The object's audio source (added when there is none).
    engine::AudioSource* source = nullptr;

    /// Sets the source up, subscribes, then starts silent.
    void Awake() override;
    /// Plays, muted while the sound-effects option is off.
    void OnActivate() override;
    /// Stops.
    void OnDeactivate() override;
};
