#pragma once

#include <memory>

#include "core/sound/SoundLoopComponent.h"

/// The revive jingle. Playing it ducks the in-game music.
class ReviveLoop : public SoundLoopComponent {
public:
    std::shared_ptr<engine::AudioClip> reviveSound;
    float reviveVolume = 1.0f;
    /// Seconds the music stays silent.
    float revivePauseTime = 1.0f;
    /// Seconds the music takes to come back.
    float reviveFadeUpTime = 2.0f;

    void Awake() override;
    void Play(bool zero) override;
};
