/*
 * Registers the unlock jingle's scene fields, sets up its source in Awake and, on Play, starts the
 * clip and the music fade.
 */
#include "core/sound/UnlockSound.h"

#include "core/sound/SoundClips.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<UnlockSound>("UnlockSound")
        .Custom("unlockSound",
                [](auto& s, const SceneJson& v, LoadContext&) { return SoundClips::Read(v, s.unlockSound); })
        .Field("unlockSoundVolume", &UnlockSound::unlockSoundVolume)
        .Field("pauseTime", &UnlockSound::pauseTime)
        .Field("fadeUpTime", &UnlockSound::fadeUpTime)
        .Field("soundType", &UnlockSound::soundType);
    return true;
}();
}  // namespace

void UnlockSound::Awake() {
    CreateSource(unlockSound, unlockSoundVolume, false, 0.5f);
}

void UnlockSound::Play(bool /*zero*/) {
    PlaySource();
    // The defaults, 3 seconds of silence and 4 to return, hold the music back longer than the
    // revive jingle's 1 and 2.
    DuckMusic(fadeUpTime, pauseTime);
}
