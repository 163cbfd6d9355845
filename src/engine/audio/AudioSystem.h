#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {
class AudioSource;
}

namespace engine::detail {

/// The audio step at the end of each frame: advances the sounding sources by real time unless
/// audio is paused, and keeps the device's record and the listener settings.
class AudioSystem : public EngineSystem {
public:
    /// The system (registered with the frame loop on first use).
    static AudioSystem& Get();

    /// A source started or stopped sounding.
    void Add(AudioSource* s);
    void Remove(AudioSource* s);
    /// The sources sounding now, in the order they started.
    const std::vector<AudioSource*>& sounding() const { return sounding_; }

    std::vector<AudioDeviceEvent> events;
    float listenerVolume = 1.0f;
    bool listenerPause = false;
    bool applicationPaused = false;

    void OnAfterLateUpdate() override;
    void OnApplicationPause(bool paused) override { applicationPaused = paused; }
    void OnReset() override;

private:
    struct Entry {
        AudioSource* source;
        uint32_t slot;
        uint32_t generation;
    };
    std::vector<AudioSource*> sounding_;
    std::vector<Entry> snapshot_;
};

}  // namespace engine::detail
