#pragma once

#include <memory>

#include "core/sound/SoundLoopComponent.h"

/// The jingle of an unlock. Playing it ducks the in-game music.
class UnlockSound : public SoundLoopComponent {
public:
    std::shared_ptr<engine::AudioClip> unlockSound;
    float unlockSoundVolume = 1.0f;
    /// Seconds the music stays silent.
    float pauseTime = 3.0f;
    /// Seconds the music takes to come back.
    float fadeUpTime = 4.0f;

    void Awake() override;
    void Play(bool zero) override;
};
