#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/math/WrapMode.h"

namespace engine {

/// A named animation clip as data: its length, frame rate, wrap mode and events. Clips come from
/// clip tables in Resources (AnimationClipLibrary) and are shared: an event added to a clip is seen by
/// every animation that plays it.
class AnimationClip {
public:
    /// A clip of `length` seconds.
    explicit AnimationClip(std::string name, float length = 0.0f, float frameRate = 30.0f,
                           WrapMode wrapMode = WrapMode::Default);

    /// The clip's name.
    const std::string& name() const { return name_; }
    /// Renames the clip.
    void SetName(std::string name) { name_ = std::move(name); }
    /// The length in seconds.
    float length() const { return length_; }
    /// Sets the length (negative values are taken as 0).
    void SetLength(float seconds);
    /// Frames per second (event frames are converted to times with it).
    float frameRate() const { return frameRate_; }
    /// Sets the frame rate (values of 0 or less are refused with a log line).
    void SetFrameRate(float fps);
    /// How playback continues past the end; Default leaves it to the animation (and then Once).
    WrapMode wrapMode() const { return wrapMode_; }
    /// Sets the wrap mode.
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

    /// The events, in time order.
    const std::vector<AnimationEvent>& events() const { return events_; }
    /// Adds an event (kept in time order; events at one time keep the order they were added in).
    void AddEvent(const AnimationEvent& e);
    /// Replaces every event.
    void SetEvents(std::span<const AnimationEvent> events);
    /// Counts changes to the events (playback stops firing a clip's events when they change under it).
    uint32_t eventsVersion() const { return eventsVersion_; }

private:
    std::string name_;
    float length_ = 0.0f;
    float frameRate_ = 30.0f;
    WrapMode wrapMode_ = WrapMode::Default;
    std::vector<AnimationEvent> events_;
    uint32_t eventsVersion_ = 0;
};

}  // namespace engine
