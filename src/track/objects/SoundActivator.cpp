/*
 * Prepares a looping, fully spatial audio source in Awake, then starts and stops it as OnActivate
 * and OnDeactivate are called.
 */
#include "track/objects/SoundActivator.h"

#include "core/profile/GameDataInfo.h"
#include "core/sound/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<SoundActivator>("SoundActivator")
        .Custom("info", [](SoundActivator& s, const SceneJson& v,
                           LoadContext&) { return SoundClips::Read(v, s.info); })
        .Field("pitch", &SoundActivator::pitch)
        .Field("volume", &SoundActivator::volume);
    return true;
}();

}  // namespace

// The source is found or added first, because both handlers use it without a null check.
void SoundActivator::Awake() {
    source = GetComponent<AudioSource>();
    if (source == nullptr) source = gameObject()->AddComponent<AudioSource>();
    source->SetPitch(pitch);
    source->SetVolume(volume);
    // Leaves OnActivate as the one place here that starts the sound.
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    source->SetSpatialBlend(1.0f);
    source->SetClip(info);
    BaseO::Awake();
    OnDeactivate();
}

// The option is read on each activation, so a change made while the loop plays is picked up at the
// next one.
void SoundActivator::OnActivate() {
    // The saved sound-effects option stands for the settings screen's switch.
    source->SetMute(!GameDataInfo::Instance().OptionEffect());
    source->Play();
}

void SoundActivator::OnDeactivate() {
    source->Stop();
}
