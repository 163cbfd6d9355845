/*
 * Registers the revive jingle's scene fields, creates its non-looping source in Awake and, on
 * Play, starts the clip before fading the music.
 */
#include "core/sound/ReviveLoop.h"

#include "core/sound/SoundClips.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<ReviveLoop>("ReviveLoop")
        .Custom("reviveSound",
                [](auto& s, const SceneJson& v, LoadContext&) { return SoundClips::Read(v, s.reviveSound); })
        .Field("reviveVolume", &ReviveLoop::reviveVolume)
        .Field("revivePauseTime", &ReviveLoop::revivePauseTime)
        .Field("reviveFadeUpTime", &ReviveLoop::reviveFadeUpTime)
        .Field("soundType", &ReviveLoop::soundType);
    return true;
}();
}  // namespace

void ReviveLoop::Awake() {
    CreateSource(reviveSound, reviveVolume, false, 0.5f);
}

void ReviveLoop::Play(bool /*zero*/) {
    PlaySource();
    // The fade-up time goes first, the reverse of the order the fields are declared in; both are
    // floats, so a swap would compile unnoticed.
    DuckMusic(reviveFadeUpTime, revivePauseTime);
}
