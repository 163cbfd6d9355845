/*
 * Gives the loop components one source, its mute state and the ducking of the music. CreateSource
 * comes first: it stores the source that the other methods fetch and subscribes to option changes,
 * and OnDestroy ends that subscription.
 */
#include "core/sound/SoundLoopComponent.h"

#include "core/sound/IngameLoop.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "ui/screens/Settings.h"

using namespace engine;

void SoundLoopComponent::CreateSource(const std::shared_ptr<AudioClip>& clip, float volume, bool loop,
                                      float spatialBlend) {
    AudioSource* source = gameObject()->AddComponent<AudioSource>();
    audioSource = source;
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
    source->SetSpatialBlend(spatialBlend);
    // Called once directly, so the source starts with the right mute state instead of waiting for
    // the first option change.
    OnOptionSettingChange();
    Settings::onOptionChanged.Add(this, &SoundLoopComponent::OnOptionSettingChange);
}

void SoundLoopComponent::OnDestroy() {
    // The option event is static: a destroyed sound must not stay on it.
    Settings::onOptionChanged.Remove(this, &SoundLoopComponent::OnOptionSettingChange);
}

void SoundLoopComponent::OnOptionSettingChange() {
    AudioSource* source = audioSource.Get();
    if (source == nullptr) return;
    source->SetMute(soundType == SoundType::Music ? !Settings::optionSound() : !Settings::optionEffect());
}

void SoundLoopComponent::PlaySource() {
    if (AudioSource* source = audioSource.Get()) source->Play();
}

void SoundLoopComponent::Stop() {
    AudioSource* source = audioSource.Get();
    if (source != nullptr && source->isPlaying()) source->Stop();
}

// The in-game music supplies the fader coroutine, but this component starts it. Without a manager
// or an in-game music the call does nothing, and the jingle plays with no ducking.
void SoundLoopComponent::DuckMusic(float fadeUpTime, float pauseTime) {
    SoundManager* manager = SoundManager::Instance();
    IngameLoop* music = manager != nullptr ? manager->ingame.Get() : nullptr;
    if (music == nullptr) return;
    StartRoutine(music->MusicFader(fadeUpTime, pauseTime));
}
