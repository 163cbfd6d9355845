#pragma once

#include <memory>

#include "core/sound/SoundLoopComponent.h"

/// The jingle at the start of a run, endless or race. Playing it ducks the in-game music.
class StartSound : public SoundLoopComponent {
public:
    std::shared_ptr<engine::AudioClip> raceSound;
    std::shared_ptr<engine::AudioClip> endlessSound;
    float startVolume = 1.0f;
    /// Seconds the music stays silent.
    float startPuseTime = 1.0f;
    /// Seconds the music takes to come back.
    float startFadeUpTime = 2.0f;

    /// Loads the endless clip (true) or the race clip (false).
    void SwitchClip(bool endless);
    void Awake() override;
    void Play(bool zero) override;
};
