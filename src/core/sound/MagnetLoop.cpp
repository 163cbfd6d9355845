/*
 * Registers the magnet loop's scene fields and plays its clip on the looping source that Awake
 * makes through the shared base. Awake has to run before Play, which does nothing while there is
 * no source.
 */
#include "core/sound/MagnetLoop.h"

#include "core/sound/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<MagnetLoop>("MagnetLoop")
        .Custom("magnetLoop", [](MagnetLoop& s, const SceneJson& v,
                                 LoadContext&) { return SoundClips::Read(v, s.magnetLoop); })
        .Field("magnetVolume", &MagnetLoop::magnetVolume)
        .Field("magnetMinPitch", &MagnetLoop::magnetMinPitch)
        .Field("magnetMaxPitch", &MagnetLoop::magnetMaxPitch)
        .Field("soundType", &MagnetLoop::soundType);
    return true;
}();
}  // namespace

void MagnetLoop::Awake() {
    CreateSource(magnetLoop, magnetVolume, true, 0.5f);
}

void MagnetLoop::Play(bool /*zero*/) {
    if (AudioSource* source = audioSource.Get()) {
        // Draws a new pitch for each start, by default between 0.8 and 1.1, and sets it first so
        // that the sound begins at it.
        source->SetPitch(Random::Range(magnetMinPitch, magnetMaxPitch));
        source->Play();
    }
}
