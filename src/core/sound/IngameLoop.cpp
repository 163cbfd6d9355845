/*
 * Runs the background music on a single source. Play, Stop and the fades write musicVolume and
 * then call UpdateBackgroundMusic, which passes it to the source; ingameMusicVolume is the level
 * that ducking returns to. Awake must come first, as it makes the source and subscribes to option
 * changes, and OnDestroy unsubscribes. The fades are free coroutines that the MusicFader methods
 * hand out for a caller to run.
 */
#include "core/sound/IngameLoop.h"

#include <algorithm>

#include "core/sound/SoundClips.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/screens/Settings.h"

using namespace engine;

namespace {

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Eases in and out: 0.25 gives 0.0625 * 2.5 = 0.156 and 0.5 gives 0.5, while the clamp holds
    // an overshooting t at 1.
    return t * t * (3.0f - 2.0f * t);
}

// The fades hold the music by reference: a routine on another host outlives a destroyed music.
Routine Duck(Ref<IngameLoop> music, float fadeupTime, float pauseTime) {
    if (!music) co_return;
    // Starts from the current volume, so a duck begun at a lowered volume does not jump up first.
    const float start = music->musicVolume;
    float t = 0.0f;
    while (t < 1.0f) {
        music->musicVolume = start * (1.0f - SmoothStep(t));
        music->UpdateBackgroundMusic();
        t += Time::deltaTime() / music->fadeDownTime;
        co_await NextFrame();
        if (!music) co_return;
    }
    music->musicVolume = 0.0f;
    music->UpdateBackgroundMusic();
    co_await WaitForSeconds(pauseTime);
    t = 0.0f;
    while (music && t < 1.0f) {
        t += Time::deltaTime() / fadeupTime;
        // ingameMusicVolume is read on every step, so a change made during the duck, such as
        // FlybackLoop halving it, moves the level the music returns to.
        music->musicVolume = SmoothStep(t) * music->ingameMusicVolume;
        music->UpdateBackgroundMusic();
        if (t >= 1.0f) break;
        co_await NextFrame();
    }
    if (!music) co_return;
    music->musicVolume = music->ingameMusicVolume;
    music->UpdateBackgroundMusic();
}

Routine FadeTo(Ref<IngameLoop> music, float volume) {
    if (!music) co_return;
    if (AudioSource* source = music->backgroundMusic.Get()) music->musicVolume = source->volume();
    float t = 0.0f;
    while (music && t < 1.0f) {
        t += Time::deltaTime() / music->fadeUpTime;
        const float s = SmoothStep(t);
        // Blends from the volume the previous step left, not from a fixed start, so the target
        // nears faster than by SmoothStep alone: going from 0 to 0.3 with t at 0.25 and then 0.5
        // gives 0.047 and then 0.173.
        music->musicVolume = volume * s + music->musicVolume * (1.0f - s);
        music->UpdateBackgroundMusic();
        if (t >= 1.0f) break;
        co_await NextFrame();
    }
    if (!music) co_return;
    music->musicVolume = volume;
    music->UpdateBackgroundMusic();
}

const bool registered = [] {
    auto clip = [](std::shared_ptr<AudioClip> IngameLoop::*member) {
        // Captures the member pointer by value, because the returned reader is used after `clip`
        // has returned.
        return [member](IngameLoop& m, const SceneJson& v, LoadContext&) {
            return SoundClips::Read(v, m.*member);
        };
    };
    ComponentRegistry::Register<IngameLoop>("IngameLoop")
        .Custom("cityBgClip", clip(&IngameLoop::cityBgClip))
        .Custom("tribeBgClip", clip(&IngameLoop::tribeBgClip))
        .Custom("circusBgClip", clip(&IngameLoop::circusBgClip))
        .Custom("futureCityBgClip", clip(&IngameLoop::futureCityBgClip))
        .Custom("volcanoCityBgClip", clip(&IngameLoop::volcanoCityBgClip))
        .Custom("decorateBgClip", clip(&IngameLoop::decorateBgClip))
        .Custom("raceBgClip", clip(&IngameLoop::raceBgClip))
        .Field("menuMusicVolume", &IngameLoop::menuMusicVolume)
        .Field("ingameMusicVolume", &IngameLoop::ingameMusicVolume)
        .Field("fadeUpTime", &IngameLoop::fadeUpTime)
        .Field("fadeDownTime", &IngameLoop::fadeDownTime)
        .Field("soundType", &IngameLoop::soundType);
    return true;
}();

}  // namespace

void IngameLoop::Awake() {
    AudioSource* source = gameObject()->AddComponent<AudioSource>();
    backgroundMusic = source;
    filter_ = gameObject()->AddComponent<AudioLowPassFilter>();
    source->SetClip(decorateBgClip);
    // Set before the update, which would otherwise apply the default of 0.
    musicVolume = ingameMusicVolume;
    UpdateBackgroundMusic();
    source->SetLoop(true);
    source->SetPlayOnAwake(true);
    source->SetSpatialBlend(0.0f);
    source->SetBypassEffects(true);
    source->Play();
    // The subscription below covers later changes only, so the current option is applied once by
    // hand.
    OnOptionSettingChange();
    Settings::onOptionChanged.Add(this, &IngameLoop::OnOptionSettingChange);
}

void IngameLoop::OnDestroy() {
    // The option event is static: a destroyed music must not stay on it.
    Settings::onOptionChanged.Remove(this, &IngameLoop::OnOptionSettingChange);
}

void IngameLoop::SwitchClip(BackgroundMusicType type) {
    std::shared_ptr<AudioClip> clip;
    switch (type) {
        case BackgroundMusicType::Endless0:
            clip = cityBgClip;
            break;
        case BackgroundMusicType::Endless1:
            clip = tribeBgClip;
            break;
        case BackgroundMusicType::Endless2:
            clip = circusBgClip;
            break;
        case BackgroundMusicType::Endless3:
            clip = futureCityBgClip;
            break;
        case BackgroundMusicType::Endless4:
            clip = volcanoCityBgClip;
            break;
        case BackgroundMusicType::Race:
            clip = raceBgClip;
            break;
        case BackgroundMusicType::Decorate:
            clip = decorateBgClip;
            break;
        default:
            return;
    }
    if (AudioSource* source = backgroundMusic.Get()) source->SetClip(clip);
}

void IngameLoop::Play(bool zero) {
    AudioSource* source = backgroundMusic.Get();
    if (source == nullptr) return;
    // The first Play does not rewind, since Awake has already started the music; later ones go
    // back to the first sample.
    if (hasPlayedIntro) {
        source->SetTimeSamples(0);
    } else {
        hasPlayedIntro = true;
    }
    source->SetBypassEffects(true);
    musicVolume = zero ? 0.0f : ingameMusicVolume;
    UpdateBackgroundMusic();
    source->Play();
}

void IngameLoop::Stop() {
    // Before the first Play this does nothing, so the music keeps the volume and the bypass that
    // Awake set.
    if (!hasPlayedIntro) return;
    // Ending the bypass lets the low-pass filter on this object act on the music.
    if (AudioSource* source = backgroundMusic.Get()) source->SetBypassEffects(false);
    musicVolume = menuMusicVolume;
    UpdateBackgroundMusic();
}

void IngameLoop::OnOptionSettingChange() {
    AudioSource* source = backgroundMusic.Get();
    if (source == nullptr) return;
    source->SetMute(soundType == SoundType::Music ? !Settings::optionSound() : !Settings::optionEffect());
}

void IngameLoop::UpdateBackgroundMusic() {
    if (AudioSource* source = backgroundMusic.Get()) source->SetVolume(musicVolume);
}

Routine IngameLoop::MusicFader(float fadeupTime, float pauseTime) {
    // `this` becomes a Ref here, held by the coroutine, so the routine can notice that the music
    // is gone.
    return Duck(this, fadeupTime, pauseTime);
}

Routine IngameLoop::MusicFader1(float volume) {
    return FadeTo(this, volume);
}

Routine IngameLoop::MusicFader2() {
    return FadeTo(this, ingameMusicVolume);
}
