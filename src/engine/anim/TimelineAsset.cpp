/*
 * Builds timelines from JSON and keeps their tracks and markers in a form players can read
 * directly. Load fetches the resource and hands it to Parse, which needs a valid duration but
 * tolerates bad entries, adding the good ones through the same AddTrack and AddMarker that code
 * can call. Those methods and SetDuration do the normalising, so file data and data built in code
 * obey the same rules: a finite, non-negative duration and markers sorted by time.
 */
#include "engine/anim/TimelineAsset.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/lang/EnumTable.h"

// The spellings accepted for a track's "type" in JSON. The specialisation must come before the
// first use that would instantiate the template, so it stays above Parse.
template <>
struct engine::EnumTable<engine::TrackType> {
    using T = engine::TrackType;
    static constexpr std::pair<T, const char*> entries[] = {{T::Animation, "Animation"},
                                                            {T::Audio, "Audio"},
                                                            {T::Activation, "Activation"},
                                                            {T::Signal, "Signal"},
                                                            {T::Control, "Control"}};
};

namespace engine {

TimelineAsset::TimelineAsset(double duration) {
    SetDuration(duration);
}

void TimelineAsset::SetDuration(double seconds) {
    // NaN and infinity become 0 as well, so players can compare and clamp against the length.
    duration_ = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
}

TimelineTrack* TimelineAsset::AddTrack(std::string name, TrackType type) {
    // Each track has its own allocation, so the returned pointer stays valid when the vector
    // grows. The asset keeps ownership.
    tracks_.push_back(std::make_unique<TimelineTrack>(std::move(name), type));
    return tracks_.back().get();
}

std::vector<TimelineTrack*> TimelineAsset::tracks() const {
    std::vector<TimelineTrack*> out;
    for (const auto& t : tracks_)
        out.push_back(t.get());
    return out;
}

TimelineTrack* TimelineAsset::FindTrack(std::string_view name) const {
    for (const auto& t : tracks_)
        if (t->name() == name) return t.get();
    return nullptr;
}

void TimelineAsset::AddMarker(double time, std::string name) {
    // A NaN time would break the ordering the binary search below depends on, so non-finite times
    // become 0.
    Marker m{std::isfinite(time) ? time : 0.0, std::move(name)};
    // Finds the first marker later than the new one, so equal times keep the order they were
    // added: adding B at 2 to A at 2 and C at 3 gives A, B, C.
    auto it = std::upper_bound(markers_.begin(), markers_.end(), m.time,
                               [](double t, const Marker& x) { return t < x.time; });
    markers_.insert(it, std::move(m));
}

std::shared_ptr<TimelineAsset> TimelineAsset::Load(std::string_view resourcePath) {
    std::optional<nlohmann::ordered_json> json = Resources::LoadJson(resourcePath);
    if (!json) {
        Debug::LogError("Timeline not found: " + std::string(resourcePath));
        return nullptr;
    }
    return Parse(*json, resourcePath);
}

std::shared_ptr<TimelineAsset> TimelineAsset::Parse(const nlohmann::ordered_json& json,
                                                    std::string_view source) {
    const std::string src(source);
    // The contains test must come first, because operator[] on a const JSON object requires the
    // key to exist.
    if (!json.is_object() || !json.contains("duration") || !json["duration"].is_number()) {
        Debug::LogError(src + ": a timeline needs a \"duration\" in seconds");
        return nullptr;
    }
    auto asset = std::make_shared<TimelineAsset>(json["duration"].get<double>());
    // The list is optional: when absent or not an array it is passed over without a log line, and
    // the asset has no tracks.
    if (auto tracks = json.find("tracks"); tracks != json.end() && tracks->is_array()) {
        for (const auto& t : *tracks) {
            TrackType type{};
            // The tests run left to right, each making the next access valid; the last also fills
            // in type, and an unknown type name skips the track.
            if (!t.is_object() || !t.contains("name") || !t["name"].is_string() || !t.contains("type") ||
                !t["type"].is_string() || !TryParseEnum(t["type"].get<std::string>(), type)) {
                Debug::LogError(src + ": a track needs a \"name\" and a \"type\", skipped: " + t.dump());
                continue;
            }
            TimelineTrack* track = asset->AddTrack(t["name"].get<std::string>(), type);
            if (t.contains("muted") && t["muted"].is_boolean()) track->SetMuted(t["muted"].get<bool>());
        }
    }
    if (auto markers = json.find("markers"); markers != json.end() && markers->is_array()) {
        for (const auto& m : *markers) {
            if (!m.is_object() || !m.contains("time") || !m["time"].is_number() || !m.contains("name") ||
                !m["name"].is_string()) {
                Debug::LogError(src + ": a marker needs a \"time\" and a \"name\", skipped: " + m.dump());
                continue;
            }
            asset->AddMarker(m["time"].get<double>(), m["name"].get<std::string>());
        }
    }
    return asset;
}

}  // namespace engine
