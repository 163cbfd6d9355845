#pragma once

#include <memory>

#include "core/sound/SoundLoopComponent.h"

/// The coin magnet's loop, at a random pitch each time; it does not duck the music.
class MagnetLoop : public SoundLoopComponent {
public:
    std::shared_ptr<engine::AudioClip> magnetLoop;
    float magnetVolume = 0.4f;
    float magnetMinPitch = 0.8f;
    float magnetMaxPitch = 1.1f;

    void Awake() override;
    void Play(bool zero) override;
};
