#pragma once

#include <memory>

#include "core/sound/SoundLoopComponent.h"

/// The jingle of a chest's reward shown. Playing it ducks the in-game music.
class ChestShowSound : public SoundLoopComponent {
public:
    std::shared_ptr<engine::AudioClip> chestRewardShowSound;
    float chestRewardVolume = 1.0f;
    /// Seconds the music stays silent.
    float pauseTime = 3.0f;
    /// Seconds the music takes to come back.
    float fadeUpTime = 4.0f;

    void Awake() override;
    void Play(bool zero) override;
};
