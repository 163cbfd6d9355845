#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

/// A low-pass filter on the object's audio source, as data: it muffles the source while enabled
/// (unless the source bypasses effects).
class AudioLowPassFilter : public Behaviour {
public:
    /// The cutoff frequency in Hz (default 5000).
    float cutoffFrequency() const { return cutoffFrequency_; }
    /// Sets the cutoff (clamped to 10..22000).
    void SetCutoffFrequency(float hz);
    /// The resonance (default 1).
    float lowpassResonanceQ() const { return resonance_; }
    /// Sets the resonance (clamped to 1..10).
    void SetLowpassResonanceQ(float q);

private:
    float cutoffFrequency_ = 5000.0f;
    float resonance_ = 1.0f;
};

}  // namespace engine
