/*
 * Registers ChestOpenSound so that scene data can fill its clip, volume and timings, creates its
 * source from them on waking, and on each play starts that source and then ducks the music.
 */
#include "core/sound/ChestOpenSound.h"

#include "core/sound/SoundClips.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<ChestOpenSound>("ChestOpenSound")
        .Custom("chestOpenSound", [](auto& s, const SceneJson& v,
                                     LoadContext&) { return SoundClips::Read(v, s.chestOpenSound); })
        .Field("chestVolume", &ChestOpenSound::chestVolume)
        .Field("pauseTime", &ChestOpenSound::pauseTime)
        .Field("fadeUpTime", &ChestOpenSound::fadeUpTime)
        .Field("soundType", &ChestOpenSound::soundType);
    return true;
}();
}  // namespace

void ChestOpenSound::Awake() {
    CreateSource(chestOpenSound, chestVolume, false, 0.5f);
}

void ChestOpenSound::Play(bool /*zero*/) {
    PlaySource();
    // Both arguments are floats, fade-up first and pause second, so swapped ones would still
    // compile.
    DuckMusic(fadeUpTime, pauseTime);
}
