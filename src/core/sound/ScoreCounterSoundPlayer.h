#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

/// The rising tick of the coin count-up on the game-over screen: its pitch climbs from 1 to 2 with
/// the count-up's progress.
class ScoreCounterSoundPlayer : public engine::Behaviour {
public:
    /// The tick clip.
    std::shared_ptr<engine::AudioClip> scoreSound;
    float volume = 0.3f;
    /// Seconds between ticks.
    float stepDelay = 0.0625f;
    /// The count-up's progress, 0 to 1.
    float count = 0.0f;
    /// Whether it ticks.
    bool playScore = false;
    engine::Ref<engine::AudioSource> scoreSource;

    void Awake() override;
    /// Called every frame of the count-up with its progress; starts ticking when it does not yet.
    void PlayCoinSound(float progress);
    /// Ends the ticking after one last tick at pitch 2.
    void StopScoreSound();

private:
    engine::Routine Tick();
    void PlayTick(float pitch);
};
