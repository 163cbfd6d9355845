#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

class SoundManager;

/// One pooled one-shot source: an audio source on its own child object of the sound manager, named
/// after the clip it last loaded ("empty" before any).
class SoundInfo {
public:
    /// Makes the child object "empty" under the manager, with its source.
    explicit SoundInfo(SoundManager* owner);

    /// The owning manager.
    SoundManager* manager = nullptr;
    /// The name of the clip last loaded, "empty" when none.
    std::string name = "empty";
    /// The source on the child object.
    engine::Ref<engine::AudioSource> audioSource;
    /// True while free.
    bool available = true;

    /// Loads a clip; the entry and its object take the clip's name.
    void Load(const std::shared_ptr<engine::AudioClip>& clip);
    /// Marks the entry busy and plays at `position` with the given settings.
    void Play(const engine::Vector3& position, engine::AudioRolloffMode rolloff, float volume, float pitch,
              bool mute);
    /// Stops the source and frees the entry.
    void Stop();
};
