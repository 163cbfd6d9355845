#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// How a 3D sound fades with distance (kept as data; the headless device applies no distance).
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

/// Plays audio clips on the recording audio device. Playback runs in real time (unaffected by the time
/// scale) and stops while AudioListener::pause is set or the application is paused; it advances at
/// the end of each frame, starting in the frame after Play. A non-looping clip ends, and isPlaying
/// turns false, when it has played its length at its pitch.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    /// The clip played by Play.
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// Sets the clip (a playing clip is stopped first).
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// The volume (0..1).
    float volume() const { return volume_; }
    /// Sets the volume (clamped to 0..1).
    void SetVolume(float value);
    /// The pitch (speed): 1 normal, 2 twice as fast, negative backwards.
    float pitch() const { return pitch_; }
    /// Sets the pitch (clamped to -3..3).
    void SetPitch(float value);
    /// Whether the clip starts over at its end.
    bool loop() const { return loop_; }
    /// Sets looping.
    void SetLoop(bool value) { loop_ = value; }
    /// Whether the source is silenced (it goes on playing).
    bool mute() const { return mute_; }
    /// Silences or unsilences the source.
    void SetMute(bool value) { mute_ = value; }
    /// 0 = fully 2D, 1 = fully 3D.
    float spatialBlend() const { return spatialBlend_; }
    /// Sets the blend (clamped to 0..1).
    void SetSpatialBlend(float value);
    /// The priority, 0 (highest) to 256 (default 128).
    int priority() const { return priority_; }
    /// Sets the priority (clamped to 0..256).
    void SetPriority(int value);
    /// Whether the clip plays when the source is enabled (default true).
    bool playOnAwake() const { return playOnAwake_; }
    /// Sets whether the clip plays when enabled.
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    /// Whether effects (filters) on the object are bypassed.
    bool bypassEffects() const { return bypassEffects_; }
    /// Sets the bypass.
    void SetBypassEffects(bool value) { bypassEffects_ = value; }
    /// The distance attenuation mode.
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    /// Sets the distance attenuation mode.
    void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
    /// The distance within which the sound is at full volume.
    float minDistance() const { return minDistance_; }
    /// Sets the full-volume distance (0 or more).
    void SetMinDistance(float value);
    /// The distance beyond which the sound fades no more.
    float maxDistance() const { return maxDistance_; }
    /// Sets that distance (0 or more).
    void SetMaxDistance(float value);

    /// The playback position of the clip in seconds.
    float time() const { return time_; }
    /// Moves the playback position (clamped to the clip); Play starts from it.
    void SetTime(float seconds);
    /// The playback position in samples.
    int timeSamples() const;
    /// Moves the playback position in samples.
    void SetTimeSamples(int samples);

    /// Whether the clip or a one-shot is playing (false while paused).
    bool isPlaying() const;
    /// Plays the clip from the playback position (0 after Stop or an end).
    void Play();
    /// Plays a clip once over whatever plays, at the source's volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    /// Holds playback where it is.
    void Pause();
    /// Goes on after a pause.
    void UnPause();
    /// Stops the clip and one-shots and rewinds.
    void Stop();

    /// Plays the clip when playOnAwake.
    void OnEnable() override;
    /// Stops.
    void OnDisable() override;

    /// Advances playback by real seconds (the audio step calls it).
    void Advance(float dt);
    /// The sounds playing now, appended to `out` (for the device).
    void AppendVoices(std::vector<struct AudioVoice>& out) const;

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale;
        float time;
        int startFrame;
    };
    void Record(int kind, const AudioClip* clip, float volume) const;
    void Sounding();
    float Audible(float volume) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    float spatialBlend_ = 0.0f;
    int priority_ = 128;
    bool playOnAwake_ = true;
    bool bypassEffects_ = false;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;

    float time_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
    int startFrame_ = -1;
    bool sounding_ = false;  // on the audio step's list
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
