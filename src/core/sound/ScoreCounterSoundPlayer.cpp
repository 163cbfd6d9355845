/*
 * Plays a repeating tick whose pitch follows a progress value. PlayCoinSound stores the progress
 * and starts the Tick coroutine, which reads the shared count on each pass until StopScoreSound
 * clears playScore.
 */
#include "core/sound/ScoreCounterSoundPlayer.h"

#include <cmath>

#include "core/sound/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/screens/Settings.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<ScoreCounterSoundPlayer>("ScoreCounterSoundPlayer")
        .Custom("scoreSound", [](ScoreCounterSoundPlayer& s, const SceneJson& v,
                                 LoadContext&) { return SoundClips::Read(v, s.scoreSound); })
        .Field("volume", &ScoreCounterSoundPlayer::volume)
        .Field("stepDelay", &ScoreCounterSoundPlayer::stepDelay);
    return true;
}();
}  // namespace

void ScoreCounterSoundPlayer::Awake() {
    AudioSource* source = gameObject()->AddComponent<AudioSource>();
    scoreSource = source;
    source->SetVolume(volume);
    source->SetClip(scoreSound);
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(0.0f);
}

void ScoreCounterSoundPlayer::PlayCoinSound(float progress) {
    count = progress;
    // While the flag is set, a call only refreshes count, which the running coroutine picks up at
    // its next tick.
    if (playScore) return;
    playScore = true;
    StartRoutine(Tick());
}

void ScoreCounterSoundPlayer::StopScoreSound() {
    playScore = false;
}

void ScoreCounterSoundPlayer::PlayTick(float pitch) {
    AudioSource* source = scoreSource.Get();
    if (source == nullptr) return;
    source->SetPitch(pitch);
    // Read at each tick, so an option changed during the count-up takes effect on the next one.
    source->SetMute(!Settings::optionEffect());
    source->Stop();
    source->Play();
}

Routine ScoreCounterSoundPlayer::Tick() {
    while (playScore) {
        // Two to the power of the progress: 0 gives pitch 1, 0.5 about 1.41 and 1 gives 2.
        PlayTick(std::pow(2.0f, count));
        co_await WaitForSeconds(stepDelay);
    }
    PlayTick(2.0f);
}
