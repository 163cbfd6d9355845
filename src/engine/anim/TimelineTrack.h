#pragma once

#include <string>

namespace engine {

/// What a timeline track drives.
enum class TrackType { Animation = 0, Audio = 1, Activation = 2, Signal = 3, Control = 4 };

/// A named track of a timeline. Its output is bound to an object per player (the track's name is its
/// stream name); muting is part of the asset, shared by every player of it.
class TimelineTrack {
public:
    /// A track of a type.
    TimelineTrack(std::string name, TrackType type) : name_(std::move(name)), type_(type) {}
    /// The track's name (its output's stream name).
    const std::string& name() const { return name_; }
    /// What the track drives.
    TrackType type() const { return type_; }
    /// Whether the track is muted.
    bool muted() const { return muted_; }
    /// Mutes or unmutes the track.
    void SetMuted(bool value) { muted_ = value; }

private:
    std::string name_;
    TrackType type_;
    bool muted_ = false;
};

}  // namespace engine
