/*
 * Reads and writes the global volume and pause, which live in AudioSystem and not in a listener
 * instance, so they work without one and return to their defaults on reset.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistration.h"

namespace engine {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<AudioListener>("AudioListener");
    return true;
}();

}  // namespace

float AudioListener::volume() {
    return detail::AudioSystem::Get().listenerVolume;
}

void AudioListener::SetVolume(float value) {
    // A non-finite value is ignored and the former volume kept, because std::clamp would let NaN
    // through.
    if (std::isfinite(value)) detail::AudioSystem::Get().listenerVolume = std::clamp(value, 0.0f, 1.0f);
}

bool AudioListener::pause() {
    return detail::AudioSystem::Get().listenerPause;
}

void AudioListener::SetPause(bool value) {
    detail::AudioSystem::Get().listenerPause = value;
}

}  // namespace engine
