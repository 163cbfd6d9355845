#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// Clip tables by set name: Resources/Animation/<set>.json holds
///     {"clips": [{"name": "roll", "length": 0.9, "wrapMode": "Once", "frameRate": 30,
///                 "events": [{"time": 0.5, "function": "PlaySound", "int": 2}]}]}
/// with an event argument given as "string", "float" or "int" (at most one) and an optional
/// "requireReceiver": false. Bad entries are logged and skipped or given defaults. A set is read
/// once and its clips are shared.
class AnimationClipLibrary {
public:
    /// The clips of a set (empty, logged, when the table is missing).
    static const std::vector<std::shared_ptr<AnimationClip>>& Load(std::string_view set);
    /// A clip of a set by name, or null (logged).
    static std::shared_ptr<AnimationClip> Find(std::string_view set, std::string_view name);
    /// Parses a clip table; `source` names it in log lines.
    static std::vector<std::shared_ptr<AnimationClip>> Parse(const nlohmann::ordered_json& table,
                                                             std::string_view source);
    /// Forgets every loaded set (clips still held elsewhere stay alive).
    static void Clear();
};

}  // namespace engine
