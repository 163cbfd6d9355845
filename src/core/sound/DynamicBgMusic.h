#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

/// Layered ambient music: a looping master track and layers that fade in and out on their own
/// timers, each with a clip that no other layer plays.
class DynamicBgMusic : public engine::Behaviour {
public:
    /// The clips of the layers.
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
    std::shared_ptr<engine::AudioClip> masterClip;
    float minFadeTime = 8.0f;
    float maxFadeTime = 16.0f;
    float minPlayingTime = 4.0f;
    float maxPlayingTime = 10.0f;
    float minPauseTime = 0.0f;
    float maxPauseTime = 4.0f;
    float minPlayingVolume = 0.3f;
    float maxPlayingVolume = 0.6f;
    float masterSourceVolume = 0.2f;
    /// The number of layers made at creation.
    int layerCount = 5;

    /// The layer sources.
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    engine::Ref<engine::AudioSource> masterSource;

    void Awake() override;
    void Start() override;
    /// A clip for `layer` that no layer plays; when every clip plays on some layer, one that no other
    /// layer plays; null when there is none either.
    std::shared_ptr<engine::AudioClip> ChooseUnusedClip(int layer) const;

private:
    engine::Routine LayerRoutine(int layer);
};
