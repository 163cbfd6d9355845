/*
 * Plays one of two clips through a single non-looping source. The manager calls SwitchClip when it
 * selects this jingle, and Play then starts whichever clip is loaded and ducks the music.
 */
#include "core/sound/StartSound.h"

#include "core/sound/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<StartSound>("StartSound")
        .Custom("raceSound", [](StartSound& s, const SceneJson& v,
                                LoadContext&) { return SoundClips::Read(v, s.raceSound); })
        .Custom("endlessSound", [](StartSound& s, const SceneJson& v,
                                   LoadContext&) { return SoundClips::Read(v, s.endlessSound); })
        .Field("startVolume", &StartSound::startVolume)
        .Field("startPuseTime", &StartSound::startPuseTime)
        .Field("startFadeUpTime", &StartSound::startFadeUpTime)
        .Field("soundType", &StartSound::soundType);
    return true;
}();
}  // namespace

void StartSound::Awake() {
    CreateSource(endlessSound, startVolume, false, 0.5f);
}

void StartSound::SwitchClip(bool endless) {
    // Needs the source made in Awake; an earlier call does nothing, and Awake then loads the
    // endless clip.
    if (AudioSource* source = audioSource.Get()) source->SetClip(endless ? endlessSound : raceSound);
}

void StartSound::Play(bool /*zero*/) {
    PlaySource();
    // With the defaults the music stays silent for 1 second and takes 2 to return.
    DuckMusic(startFadeUpTime, startPuseTime);
}
