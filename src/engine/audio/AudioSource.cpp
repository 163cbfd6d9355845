/*
 * Keeps the playback state of one source and reports each change of it to the audio device. Play
 * and PlayOneShot put the source on AudioSystem's list, and the system then calls Advance on it
 * frame by frame until nothing is left to play. The main clip has a single position, while
 * one-shots each carry their own; pausing holds them all together. Stop, a natural end or
 * destruction takes the source off the list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/LoadContext.h"

namespace engine {

namespace {

// The initializer runs for its side effect of registering the component and its scene properties
// at program start.
const bool registered = [] {
    ComponentRegistry::Register<AudioSource>("AudioSource")
        .Custom("clip",
                [](AudioSource& s, const SceneJson& v, LoadContext& ctx) {
                    if (!v.is_string()) {
                        ctx.Error("expected the name of a clip of the audio clip table");
                        return false;
                    }
                    auto clip = AudioClipLibrary::Find(v.get<std::string>());
                    if (!clip) {
                        ctx.Error("no audio clip \"" + v.get<std::string>() + "\"");
                        return false;
                    }
                    s.SetClip(std::move(clip));
                    return true;
                })
        .Property("volume", &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::SetPitch)
        .Property("loop", &AudioSource::SetLoop)
        .Property("mute", &AudioSource::SetMute)
        .Property("spatialBlend", &AudioSource::SetSpatialBlend)
        .Property("priority", &AudioSource::SetPriority)
        .Property("playOnAwake", &AudioSource::SetPlayOnAwake)
        .Property("bypassEffects", &AudioSource::SetBypassEffects)
        .Property("rolloffMode", &AudioSource::SetRolloffMode)
        .Property("minDistance", &AudioSource::SetMinDistance)
        .Property("maxDistance", &AudioSource::SetMaxDistance);
    return true;
}();

// Replaces NaN and infinities before the setters clamp, because NaN compares false with both
// bounds and would come out of the clamp unchanged.
float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
}  // namespace

// Copies the settings and shares the clip, but leaves the playback state at its defaults: a copy
// of a playing source starts silent, at position 0 and off the system's list.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      spatialBlend_(other.spatialBlend_),
      priority_(other.priority_),
      playOnAwake_(other.playOnAwake_),
      bypassEffects_(other.bypassEffects_),
      rolloffMode_(other.rolloffMode_),
      minDistance_(other.minDistance_),
      maxDistance_(other.maxDistance_) {}

AudioSource::~AudioSource() {
    // The system holds raw pointers, so a source must leave the list before it is gone.
    if (sounding_) detail::AudioSystem::Get().Remove(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Stopping before the clip is replaced makes the Stop event carry the old clip's name.
    // One-shots are cut off as well, unless they are all that plays, in which case they go on.
    if (playing_ || paused_) Stop();
    clip_ = std::move(clip);
    time_ = 0.0f;
}

void AudioSource::SetVolume(float value) {
    volume_ = std::clamp(Finite(value, volume_), 0.0f, 1.0f);
}
void AudioSource::SetPitch(float value) {
    pitch_ = std::clamp(Finite(value, pitch_), -3.0f, 3.0f);
}
void AudioSource::SetSpatialBlend(float value) {
    spatialBlend_ = std::clamp(Finite(value, spatialBlend_), 0.0f, 1.0f);
}
void AudioSource::SetPriority(int value) {
    priority_ = std::clamp(value, 0, 256);
}
void AudioSource::SetMinDistance(float value) {
    minDistance_ = std::max(0.0f, Finite(value, minDistance_));
}
void AudioSource::SetMaxDistance(float value) {
    maxDistance_ = std::max(0.0f, Finite(value, maxDistance_));
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the length counts as 0, so the position can only be 0.
    const float len = clip_ ? clip_->length() : 0.0f;
    time_ = std::clamp(Finite(seconds, 0.0f), 0.0f, len);
}

int AudioSource::timeSamples() const {
    return clip_ ? static_cast<int>(std::lround(static_cast<double>(time_) * clip_->frequency())) : 0;
}

void AudioSource::SetTimeSamples(int samples) {
    if (clip_) SetTime(static_cast<float>(samples) / static_cast<float>(clip_->frequency()));
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

float AudioSource::Audible(float volume) const {
    return mute_ ? 0.0f : volume * AudioListener::volume();
}

// Takes the volume before muting and listener scaling, and stores it beside the audible one. A
// muted source at volume 0.5 is recorded with 0.5 and 0.
void AudioSource::Record(int kind, const AudioClip* clip, float volume) const {
    AudioDeviceEvent e;
    e.kind = static_cast<AudioEventKind>(kind);
    if (clip != nullptr) e.clip = clip->name();
    e.source = name();
    e.volume = volume;
    e.audibleVolume = Audible(volume);
    e.pitch = pitch_;
    e.loop = loop_;
    e.frame = Time::frameCount();
    e.time = Time::realtimeSinceStartup();
    AudioDevice::Record(e);
}

// The sounding_ flag mirrors membership of the system's list, so repeated starts add the source
// once.
void AudioSource::Sounding() {
    if (sounding_) return;
    sounding_ = true;
    detail::AudioSystem::Get().Add(this);
}

// Calling this on a playing source records another Play but does not rewind it. On a paused source
// it lifts the pause, and held one-shots go on too.
void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Cannot play a disabled audio source: " + name());
        return;
    }
    if (!clip_) return;
    // Only forward playback rewinds from the end. With the position at the end of a 2 s clip,
    // pitch 1 starts from 0, while pitch -1 keeps 2 and plays back from there.
    if (time_ >= clip_->length() && pitch_ > 0.0f) time_ = 0.0f;
    playing_ = true;
    paused_ = false;
    // Advance skips the frame stored here, so the clip does not lose the time of the frame it
    // started in.
    startFrame_ = Time::frameCount();
    Record(static_cast<int>(AudioEventKind::Play), clip_.get(), volume_);
    Sounding();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("PlayOneShot was called with no clip on " + name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Cannot play a disabled audio source: " + name());
        return;
    }
    // The scale has no upper limit; a non-finite one counts as 1 and a negative one as 0.
    const float scale = std::max(0.0f, Finite(volumeScale, 1.0f));
    // Must come before the push, which moves the clip pointer away.
    Record(static_cast<int>(AudioEventKind::PlayOneShot), clip.get(), volume_ * scale);
    oneShots_.push_back({std::move(clip), scale, 0.0f, Time::frameCount()});
    Sounding();
}

void AudioSource::Pause() {
    // A source with nothing to hold ignores the call, so each Pause event belongs to actual
    // playback.
    if (paused_ || (!playing_ && oneShots_.empty())) return;
    paused_ = true;
    Record(static_cast<int>(AudioEventKind::Pause), clip_.get(), volume_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Record(static_cast<int>(AudioEventKind::UnPause), clip_.get(), volume_);
}

void AudioSource::Stop() {
    // Read before the state is cleared, so that stopping an idle source only rewinds it and
    // records no event.
    const bool any = playing_ || paused_ || !oneShots_.empty();
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
    if (any) Record(static_cast<int>(AudioEventKind::Stop), clip_.get(), volume_);
    if (sounding_) {
        sounding_ = false;
        detail::AudioSystem::Get().Remove(this);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(float dt) {
    if (paused_) return;
    const int frame = Time::frameCount();
    // The position moves from the frame after Play onwards.
    if (playing_ && startFrame_ != frame && clip_) {
        const float len = clip_->length();
        time_ += dt * pitch_;
        if (loop_) {
            if (len > 0.0f) {
                // Carries the overshoot into the next round. In a 2 s clip, 2.2 wraps to 0.2;
                // played backwards, -0.2 stays negative after fmod and becomes 1.8.
                time_ = std::fmod(time_, len);
                if (time_ < 0.0f) time_ += len;
            } else {
                // A loop of length 0 stays at 0 and goes on playing, since fmod by 0 would give
                // NaN.
                time_ = 0.0f;
            }
        } else if ((pitch_ > 0.0f && time_ >= len) || (pitch_ < 0.0f && time_ <= 0.0f) || len <= 0.0f) {
            playing_ = false;
            time_ = 0.0f;
            Record(static_cast<int>(AudioEventKind::End), clip_.get(), volume_);
        }
    }
    for (size_t i = 0; i < oneShots_.size();) {
        OneShot& o = oneShots_[i];
        // One-shots run forwards even at negative pitch; only the speed counts.
        if (o.startFrame != frame) o.time += dt * std::fabs(pitch_);
        // A one-shot of length 0 ends at the first step, even in its start frame.
        if (o.time >= o.clip->length() && (o.startFrame != frame || o.clip->length() <= 0.0f)) {
            Record(static_cast<int>(AudioEventKind::End), o.clip.get(), volume_ * o.volumeScale);
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
            // The erase moved the next one-shot into this index, so the index must not advance.
            continue;
        }
        ++i;
    }
    // Taking the source off the list during the step is possible because the system walks a
    // snapshot of it.
    if (!playing_ && oneShots_.empty() && sounding_) {
        sounding_ = false;
        detail::AudioSystem::Get().Remove(this);
    }
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& out) const {
    if (paused_) return;
    if (playing_ && clip_)
        out.push_back(
            {const_cast<AudioSource*>(this), clip_->name(), time_, Audible(volume_), pitch_, false});
    for (const OneShot& o : oneShots_)
        out.push_back({const_cast<AudioSource*>(this), o.clip->name(), o.time,
                       Audible(volume_ * o.volumeScale), pitch_, true});
}

}  // namespace engine
