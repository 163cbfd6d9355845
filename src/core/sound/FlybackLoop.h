#pragma once

#include <memory>
#include <optional>

#include "core/sound/SoundLoopComponent.h"

/// The jetpack's loop. While it sounds the in-game music comes back at half its volume; stopping it
/// restores the volume it saved, so unpaired Play and Stop calls never make the music drift.
class FlybackLoop : public SoundLoopComponent {
public:
    std::shared_ptr<engine::AudioClip> flypackLoop;
    float flypackVolume = 0.4f;
    /// Seconds the music stays silent.
    float pauseTime = 2.0f;
    /// Seconds the music takes to come back.
    float fadeUpTime = 3.0f;

    void Awake() override;
    void Play(bool zero) override;
    void Stop() override;

private:
    std::optional<float> savedMusicVolume_;
};
