/*
 * Plays the flypack loop and holds the in-game music at half its volume meanwhile. Play and Stop
 * share savedMusicVolume_, which is filled only between the first Play that finds music and the
 * Stop that restores it.
 */
#include "core/sound/FlybackLoop.h"

#include "core/sound/IngameLoop.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<FlybackLoop>("FlybackLoop")
        .Custom("flypackLoop", [](FlybackLoop& s, const SceneJson& v,
                                  LoadContext&) { return SoundClips::Read(v, s.flypackLoop); })
        .Field("flypackVolume", &FlybackLoop::flypackVolume)
        .Field("pauseTime", &FlybackLoop::pauseTime)
        .Field("fadeUpTime", &FlybackLoop::fadeUpTime)
        .Field("soundType", &FlybackLoop::soundType);
    return true;
}();

IngameLoop* Music() {
    SoundManager* manager = SoundManager::Instance();
    return manager != nullptr ? manager->ingame.Get() : nullptr;
}

}  // namespace

void FlybackLoop::Awake() {
    CreateSource(flypackLoop, flypackVolume, true, 0.0f);
}

void FlybackLoop::Play(bool /*zero*/) {
    if (IngameLoop* music = Music(); music != nullptr && !savedMusicVolume_) {
        // With a volume of 0.3 this saves 0.3 and sets 0.15; a second Play skips the block, so it
        // neither halves again to 0.075 nor overwrites the saved 0.3.
        savedMusicVolume_ = music->ingameMusicVolume;
        music->ingameMusicVolume = *savedMusicVolume_ * 0.5f;
    }
    PlaySource();
    DuckMusic(fadeUpTime, pauseTime);
}

void FlybackLoop::Stop() {
    SoundLoopComponent::Stop();
    IngameLoop* music = Music();
    if (music == nullptr || !savedMusicVolume_) return;
    music->ingameMusicVolume = *savedMusicVolume_;
    savedMusicVolume_.reset();
    // Restoring the field alone does not touch the source; the fade brings the audible volume up
    // to it.
    StartRoutine(music->MusicFader1(music->ingameMusicVolume));
}
