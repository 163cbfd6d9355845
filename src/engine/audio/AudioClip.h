#pragma once

#include <memory>
#include <string>

namespace engine {

/// A named sound as data: its length and sampling. Clips come from the clip table in Resources
/// (AudioClipLibrary) and are shared between the sources that play them.
class AudioClip {
public:
    /// A clip of `length` seconds.
    explicit AudioClip(std::string name, float length = 0.0f, int frequency = 44100, int channels = 1);
    /// A clip of `lengthSamples` samples per channel at `frequency`.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);

    /// The clip's name.
    const std::string& name() const { return name_; }
    /// The length in seconds.
    float length() const { return length_; }
    /// Samples per second.
    int frequency() const { return frequency_; }
    /// The number of channels.
    int channels() const { return channels_; }
    /// The length in samples per channel.
    int samples() const;

private:
    std::string name_;
    float length_ = 0.0f;
    int frequency_ = 44100;
    int channels_ = 1;
};

}  // namespace engine
