/*
 * Builds clip data whose length is finite and 0 or more and whose frequency and channel count are
 * at least 1, so code that divides by the frequency never divides by zero.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float length, int frequency, int channels)
    : name_(std::move(name)),
      length_(std::isfinite(length) ? std::max(0.0f, length) : 0.0f),
      frequency_(std::max(1, frequency)),
      channels_(std::max(1, channels)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    frequency = std::max(1, frequency);
    return std::make_shared<AudioClip>(
        std::move(name), static_cast<float>(std::max(0, lengthSamples)) / static_cast<float>(frequency),
        frequency, channels);
}

int AudioClip::samples() const {
    // Rounds because the stored float can lie just under the exact length: 0.35 s at 44100 gives
    // about 15434.9997, which truncation would turn into 15434 instead of 15435.
    return static_cast<int>(std::lround(static_cast<double>(length_) * frequency_));
}

}  // namespace engine
