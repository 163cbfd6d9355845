#pragma once

#include <memory>

#include "core/sound/SoundLoop.h"
#include "core/sound/SoundType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

/// What the jetpack and magnet loops and the jingles share: one audio source on their object, muted
/// by the option their soundType names, and the ducking of the in-game music.
class SoundLoopComponent : public engine::Behaviour, public SoundLoop {
public:
    /// Which option mutes it.
    SoundType soundType = SoundType::Music;
    /// The source, made at creation.
    engine::Ref<engine::AudioSource> audioSource;

    /// Stops the source if it plays.
    void Stop() override;
    void OnOptionSettingChange() override;
    void OnDestroy() override;

protected:
    /// Adds the source with the clip and volume, not playing on creation, applies the option and
    /// follows its changes.
    void CreateSource(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop,
                      float spatialBlend);
    /// Starts the source.
    void PlaySource();
    /// Ducks the in-game music on this component: down, `pauseTime` seconds of silence, up in `fadeUpTime`.
    void DuckMusic(float fadeUpTime, float pauseTime);
};
