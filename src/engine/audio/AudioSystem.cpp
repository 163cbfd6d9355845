/*
 * Drives the sounding sources once a frame and holds the state shared by the audio classes.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine::detail {

AudioSystem& AudioSystem::Get() {
    static AudioSystem system;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::AddSystem(&system);
    }
    return system;
}

void AudioSystem::Add(AudioSource* s) {
    if (std::find(sounding_.begin(), sounding_.end(), s) == sounding_.end()) sounding_.push_back(s);
}

void AudioSystem::Remove(AudioSource* s) {
    std::erase(sounding_, s);
}

void AudioSystem::OnAfterLateUpdate() {
    if (listenerPause || applicationPaused) return;
    const float dt = Time::unscaledDeltaTime();
    snapshot_.clear();
    // Advance can remove its source from sounding_, which would invalidate a loop over that list,
    // so the step walks a copy with each object's slot and generation.
    for (AudioSource* s : sounding_)
        snapshot_.push_back({s, s->Slot(), s->Generation()});
    for (const Entry& e : snapshot_) {
        // Skips an entry whose slot and generation no longer lead to the same object, so a source
        // destroyed during the step is not called.
        if (Object::Lookup(e.slot, e.generation) != e.source) continue;
        e.source->Advance(dt);
    }
}

void AudioSystem::OnReset() {
    sounding_.clear();
    events.clear();
    listenerVolume = 1.0f;
    listenerPause = false;
    applicationPaused = false;
}

}  // namespace engine::detail
