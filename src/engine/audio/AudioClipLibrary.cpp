/*
 * Turns JSON clip tables into shared clip objects and caches them by table name. Find goes through
 * Load, which parses a table on its first request and afterwards answers from the cache. The cache
 * lives in an engine system, so an engine reset empties it and the next request reads the table
 * again. Clips already handed out stay alive through their shared pointers.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

struct LibrarySystem : EngineSystem {
    // The transparent comparator lets Load look a table up by string_view without first building a
    // string.
    std::map<std::string, std::vector<std::shared_ptr<AudioClip>>, std::less<>> tables;
    void OnReset() override { tables.clear(); }
};

LibrarySystem& S() {
    static LibrarySystem system;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::AddSystem(&system);
    }
    return system;
}

}  // namespace

std::vector<std::shared_ptr<AudioClip>> AudioClipLibrary::Parse(const nlohmann::ordered_json& table,
                                                                std::string_view source) {
    std::vector<std::shared_ptr<AudioClip>> out;
    const std::string src(source);
    auto clips = table.is_object() ? table.find("clips") : table.end();
    // The object test comes first because a table that is not an object has no keys to look up;
    // both cases end in the same error and an empty list.
    if (!table.is_object() || clips == table.end() || !clips->is_array()) {
        Debug::LogError(src + ": an audio clip table needs a \"clips\" array");
        return out;
    }
    for (const auto& c : *clips) {
        // The order of the tests matters: each type is checked before its value is read, since get
        // throws on a mismatched type.
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string() ||
            c["name"].get<std::string>().empty() || !c.contains("length") || !c["length"].is_number() ||
            !std::isfinite(c["length"].get<double>()) || c["length"].get<double>() < 0.0) {
            Debug::LogError(
                src +
                ": a clip needs a \"name\" and a \"length\" of 0 or more seconds, skipped: " + c.dump());
            continue;
        }
        const std::string name = c["name"].get<std::string>();
        bool duplicate = false;
        // The first clip of a name wins, which keeps names unique within a table and makes Find
        // unambiguous.
        for (const auto& existing : out)
            duplicate = duplicate || existing->name() == name;
        if (duplicate) {
            Debug::LogError(src + ": the clip name '" + name + "' is used twice, the later one is skipped");
            continue;
        }
        auto integer = [&](const char* key, int fallback) {
            auto it = c.find(key);
            if (it == c.end()) return fallback;
            // The upper bound of 1000000 also keeps the value within int. A fraction such as
            // 48000.0 is not an integer in JSON terms, so it falls back with a warning, whereas an
            // absent key falls back silently.
            if (!it->is_number_integer() || it->get<int64_t>() < 1 || it->get<int64_t>() > 1000000) {
                Debug::LogWarning(src + ": clip '" + name + "': \"" + key +
                                  "\" must be a whole number above 0, using " + std::to_string(fallback));
                return fallback;
            }
            return it->get<int>();
        };
        out.push_back(std::make_shared<AudioClip>(name, c["length"].get<float>(), integer("frequency", 44100),
                                                  integer("channels", 1)));
    }
    return out;
}

const std::vector<std::shared_ptr<AudioClip>>& AudioClipLibrary::Load(std::string_view table) {
    LibrarySystem& s = S();
    auto it = s.tables.find(table);
    if (it != s.tables.end()) return it->second;
    std::vector<std::shared_ptr<AudioClip>> clips;
    if (std::optional<nlohmann::ordered_json> json = Resources::LoadJson(table)) {
        clips = Parse(*json, table);
    } else {
        Debug::LogError("Audio clip table not found: Resources/" + std::string(table) + ".json");
    }
    // A missing table is cached as an empty list too, so its error is logged once until the next
    // reset. Map nodes do not move, so the returned reference survives the loading of other
    // tables, but not a reset.
    return s.tables.emplace(std::string(table), std::move(clips)).first->second;
}

std::shared_ptr<AudioClip> AudioClipLibrary::Find(std::string_view name) {
    return Find(kDefaultTable, name);
}

std::shared_ptr<AudioClip> AudioClipLibrary::Find(std::string_view table, std::string_view name) {
    for (const auto& clip : Load(table))
        if (clip->name() == name) return clip;
    Debug::LogWarning("Audio clip '" + std::string(name) + "' not found in " + std::string(table));
    return nullptr;
}

}  // namespace engine
