/*
 * Wraps one pooled audio source on a child object of the manager. Load names the entry after its
 * clip, Play marks it busy and Stop frees it; the manager's search relies on both the name and the
 * flag.
 */
#include "core/sound/SoundInfo.h"

#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

SoundInfo::SoundInfo(SoundManager* owner) : manager(owner) {
    GameObject* go = GameObject::Create("empty", owner->transform());
    AudioSource* source = go->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    audioSource = source;
}

void SoundInfo::Load(const std::shared_ptr<AudioClip>& clip) {
    name = clip->name();
    if (AudioSource* source = audioSource.Get()) {
        source->SetClip(clip);
        source->gameObject()->SetName(name);
    }
}

void SoundInfo::Play(const Vector3& position, AudioRolloffMode rolloff, float volume, float pitch,
                     bool mute) {
    // Set even when the source is gone; the manager's next Update finds no source and frees the
    // entry again.
    available = false;
    AudioSource* source = audioSource.Get();
    if (source == nullptr) return;
    source->transform()->SetPosition(position);
    source->SetRolloffMode(rolloff);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetMute(mute);
    source->Play();
}

void SoundInfo::Stop() {
    if (AudioSource* source = audioSource.Get()) source->Stop();
    available = true;
}
