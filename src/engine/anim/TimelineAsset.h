#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/TimelineTrack.h"

namespace engine {

/// An authored sequence as data: its duration, named tracks and signal markers. Loaded from a JSON
/// resource:
///     {"duration": 6.5, "tracks": [{"name": "Character", "type": "Animation"}, {"name": "Girl", "type":
///     "Audio"}],
///      "markers": [{"time": 6.4, "name": "End"}]}
class TimelineAsset {
public:
    /// A named moment of the sequence; a player that passes it raises its signal event.
    struct Marker {
        double time = 0.0;
        std::string name;
    };

    /// A sequence of `duration` seconds.
    explicit TimelineAsset(double duration = 0.0);
    /// Loads an asset from a JSON resource path; null (logged) when missing or unusable.
    static std::shared_ptr<TimelineAsset> Load(std::string_view resourcePath);
    /// Parses the JSON form; bad entries are logged and skipped.
    static std::shared_ptr<TimelineAsset> Parse(const nlohmann::ordered_json& json, std::string_view source);

    /// The length in seconds.
    double duration() const { return duration_; }
    /// Sets the length (negative values are taken as 0).
    void SetDuration(double seconds);
    /// Adds a track and returns it.
    TimelineTrack* AddTrack(std::string name, TrackType type);
    /// The tracks, in order.
    std::vector<TimelineTrack*> tracks() const;
    /// The number of tracks.
    int trackCount() const { return static_cast<int>(tracks_.size()); }
    /// The track at `index` (in order), or null outside the list; asks for no memory, unlike tracks().
    TimelineTrack* track(int index) const {
        return index >= 0 && index < trackCount() ? tracks_[static_cast<size_t>(index)].get() : nullptr;
    }
    /// The first track of that name, or null.
    TimelineTrack* FindTrack(std::string_view name) const;
    /// Adds a marker (kept in time order).
    void AddMarker(double time, std::string name);
    /// The markers in time order.
    const std::vector<Marker>& markers() const { return markers_; }

private:
    double duration_ = 0.0;
    std::vector<std::unique_ptr<TimelineTrack>> tracks_;
    std::vector<Marker> markers_;
};

}  // namespace engine
