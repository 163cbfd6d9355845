#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Audio clip tables. Resources/Audio/clips.json (the default table) holds
///     {"clips": [{"name": "coin", "length": 0.35, "frequency": 44100, "channels": 1}]}
/// with frequency and channels optional. Bad entries are logged and skipped. A table is read once
/// and its clips are shared.
class AudioClipLibrary {
public:
    /// The resource path of the default table.
    static constexpr std::string_view kDefaultTable = "Audio/clips";
    /// The clips of a table (empty, logged, when it is missing).
    static const std::vector<std::shared_ptr<AudioClip>>& Load(std::string_view table = kDefaultTable);
    /// A clip of the default table by name, or null (logged).
    static std::shared_ptr<AudioClip> Find(std::string_view name);
    /// A clip of a table by name, or null (logged).
    static std::shared_ptr<AudioClip> Find(std::string_view table, std::string_view name);
    /// Parses a clip table; `source` names it in log lines.
    static std::vector<std::shared_ptr<AudioClip>> Parse(const nlohmann::ordered_json& table,
                                                         std::string_view source);
};

}  // namespace engine
