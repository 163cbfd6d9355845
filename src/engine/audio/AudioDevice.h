#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSource;

/// What the recording audio device was told.
enum class AudioEventKind {
    /// A source started its clip.
    Play = 0,
    /// A source started a one-shot clip.
    PlayOneShot = 1,
    /// A source was stopped.
    Stop = 2,
    /// A source was paused.
    Pause = 3,
    /// A paused source went on.
    UnPause = 4,
    /// A clip played to its end.
    End = 5,
};

/// One thing that happened on the device.
struct AudioDeviceEvent {
    /// What happened.
    AudioEventKind kind = AudioEventKind::Play;
    /// The clip's name (empty when none).
    std::string clip;
    /// The name of the source's object.
    std::string source;
    /// The source's volume (times the one-shot's scale).
    float volume = 0.0f;
    /// The volume heard: 0 when muted, else times the listener's volume.
    float audibleVolume = 0.0f;
    /// The pitch.
    float pitch = 1.0f;
    /// Whether the clip loops.
    bool loop = false;
    /// The frame (Time::frameCount) and real time it happened at.
    int frame = 0;
    /// Real seconds since start.
    float time = 0.0f;
};

/// A sound being played now.
struct AudioVoice {
    /// The source playing it.
    AudioSource* source = nullptr;
    /// The clip's name.
    std::string clip;
    /// The playback position in seconds.
    float time = 0.0f;
    /// The volume heard (0 when muted).
    float audibleVolume = 0.0f;
    /// The pitch.
    float pitch = 1.0f;
    /// Whether it is a one-shot.
    bool oneShot = false;
};

/// The headless audio output: records every start, stop, pause and end of every source, in order,
/// and lists the sounds playing now, so that tests (and the capture tools) can hear what the game
/// plays. Cleared by Engine::Reset.
class AudioDevice {
public:
    /// Everything recorded since the last Clear.
    static const std::vector<AudioDeviceEvent>& events();
    /// Forgets the recorded events.
    static void Clear();
    /// The sounds playing now (paused sources excluded).
    static std::vector<AudioVoice> voices();
    /// Whether a clip of that name is playing now.
    static bool IsPlaying(std::string_view clip);
    /// How many times a clip was started (Play or PlayOneShot) since the last Clear.
    static int StartCount(std::string_view clip);
    /// Records an event (the audio sources call it).
    static void Record(const AudioDeviceEvent& e);
};

}  // namespace engine
