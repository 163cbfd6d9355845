/*
 * Registers the filter with its two scene properties and keeps their values in range; loaded
 * scenes go through the same setters as code.
 */
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/scene/ComponentRegistration.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<AudioLowPassFilter>("AudioLowPassFilter")
        .Property("cutoffFrequency", &AudioLowPassFilter::SetCutoffFrequency)
        .Property("lowpassResonanceQ", &AudioLowPassFilter::SetLowpassResonanceQ);
    return true;
}();

}  // namespace

void AudioLowPassFilter::SetCutoffFrequency(float hz) {
    // Non-finite input leaves the former cutoff in place, since NaN would pass through the clamp.
    if (std::isfinite(hz)) cutoffFrequency_ = std::clamp(hz, 10.0f, 22000.0f);
}

void AudioLowPassFilter::SetLowpassResonanceQ(float q) {
    if (std::isfinite(q)) resonance_ = std::clamp(q, 1.0f, 10.0f);
}

}  // namespace engine
