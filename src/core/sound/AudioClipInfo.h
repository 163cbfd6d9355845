#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

/// One playable sound with its volume and pitch ranges.
struct AudioClipInfo {
    /// The sound.
    std::shared_ptr<engine::AudioClip> Clip;
    /// Distance attenuation mode.
    engine::AudioRolloffMode Rollof = engine::AudioRolloffMode::Linear;
    /// Pitch drawn uniformly between these on each play.
    float minPitch = 0.8f;
    float maxPitch = 1.1f;
    /// Volume drawn uniformly between these on each play.
    float minVolume = 0.5f;
    float maxVolume = 0.7f;
};
