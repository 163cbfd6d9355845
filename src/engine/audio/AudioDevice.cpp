/*
 * Gives static access to the audio state held by AudioSystem: the recorded events are stored
 * there, while the voices are gathered anew from the sounding sources on each call.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

const std::vector<AudioDeviceEvent>& AudioDevice::events() {
    return detail::AudioSystem::Get().events;
}

void AudioDevice::Clear() {
    detail::AudioSystem::Get().events.clear();
}

// One source can add several voices, its clip plus its one-shots, and a paused source adds none
// although it stays on the list.
std::vector<AudioVoice> AudioDevice::voices() {
    std::vector<AudioVoice> out;
    for (AudioSource* s : detail::AudioSystem::Get().sounding())
        s->AppendVoices(out);
    return out;
}

bool AudioDevice::IsPlaying(std::string_view clip) {
    const std::vector<AudioVoice> now = voices();
    return std::any_of(now.begin(), now.end(), [&](const AudioVoice& v) { return v.clip == clip; });
}

int AudioDevice::StartCount(std::string_view clip) {
    int n = 0;
    for (const AudioDeviceEvent& e : events())
        if ((e.kind == AudioEventKind::Play || e.kind == AudioEventKind::PlayOneShot) && e.clip == clip) ++n;
    return n;
}

void AudioDevice::Record(const AudioDeviceEvent& e) {
    detail::AudioSystem::Get().events.push_back(e);
}

}  // namespace engine
