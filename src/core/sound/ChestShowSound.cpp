/*
 * Binds the reward jingle's clip, volume and timings to scene data, builds the source in Awake,
 * and has Play start it before ducking the music.
 */
#include "core/sound/ChestShowSound.h"

#include "core/sound/SoundClips.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
// Initialising this constant is what runs the registration; the bool only gives the lambda a place
// to be called.
const bool registered = [] {
    ComponentRegistry::Register<ChestShowSound>("ChestShowSound")
        .Custom("chestRewardShowSound",
                [](auto& s, const SceneJson& v, LoadContext&) {
                    return SoundClips::Read(v, s.chestRewardShowSound);
                })
        .Field("chestRewardVolume", &ChestShowSound::chestRewardVolume)
        .Field("pauseTime", &ChestShowSound::pauseTime)
        .Field("fadeUpTime", &ChestShowSound::fadeUpTime)
        .Field("soundType", &ChestShowSound::soundType);
    return true;
}();
}  // namespace

void ChestShowSound::Awake() {
    CreateSource(chestRewardShowSound, chestRewardVolume, false, 0.5f);
}

void ChestShowSound::Play(bool /*zero*/) {
    PlaySource();
    DuckMusic(fadeUpTime, pauseTime);
}
