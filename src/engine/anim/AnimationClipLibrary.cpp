/*
 * Turns JSON clip tables from the resources into shared clips and keeps them by set name. Find
 * goes through Load, which reads a table on first use, hands it to Parse and answers from the
 * cache afterwards. Parse logs bad input and carries on: a clip or event without a usable name is
 * skipped, and a bad value gives way to a default. The cache lasts until the system's OnReset or a
 * call to Clear.
 */
#include "engine/anim/AnimationClipLibrary.h"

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
    // The transparent comparator allows lookups by string_view without building a string. Map
    // nodes do not move, so a list returned by Load stays valid while other sets are added.
    std::map<std::string, std::vector<std::shared_ptr<AnimationClip>>, std::less<>> sets;
    void OnReset() override { sets.clear(); }
};

// The cache is built on first use, so callers do not depend on the order in which globals are set
// up. It joins the engine's systems once, at that same moment.
LibrarySystem& S() {
    static LibrarySystem system;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::AddSystem(&system);
    }
    return system;
}

float Number(const nlohmann::ordered_json& j, const char* key, float fallback, const std::string& where) {
    auto it = j.find(key);
    // A missing key is normal and takes the fallback silently; only a value of the wrong kind is
    // logged.
    if (it == j.end()) return fallback;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        Debug::LogWarning(where + ": \"" + key + "\" must be a number, using " + std::to_string(fallback));
        return fallback;
    }
    return it->get<float>();
}

}  // namespace

std::vector<std::shared_ptr<AnimationClip>> AnimationClipLibrary::Parse(const nlohmann::ordered_json& table,
                                                                        std::string_view source) {
    std::vector<std::shared_ptr<AnimationClip>> out;
    const std::string src(source);
    auto clips = table.is_object() ? table.find("clips") : table.end();
    // Without a usable array the result is an empty list, which callers can't tell from a table
    // with no clips.
    if (!table.is_object() || clips == table.end() || !clips->is_array()) {
        Debug::LogError(src + ": a clip table needs a \"clips\" array");
        return out;
    }
    for (size_t i = 0; i < clips->size(); ++i) {
        const auto& c = (*clips)[i];
        const std::string where = src + " clip " + std::to_string(i);
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string() ||
            c["name"].get<std::string>().empty()) {
            Debug::LogError(where + ": needs a \"name\", skipped");
            continue;
        }
        const std::string name = c["name"].get<std::string>();
        // Names are the lookup key within a set, so the first clip of a name wins.
        bool duplicate = false;
        for (const auto& existing : out)
            duplicate = duplicate || existing->name() == name;
        if (duplicate) {
            Debug::LogError(where + ": the name '" + name + "' is used twice, the later one is skipped");
            continue;
        }
        const std::string here = src + " clip '" + name + "'";
        float length = Number(c, "length", 0.0f, here);
        if (length < 0.0f) {
            Debug::LogWarning(here + ": a negative length is taken as 0");
            length = 0.0f;
        }
        float frameRate = Number(c, "frameRate", 30.0f, here);
        // Replaced here because the clip itself would refuse such a rate with an error.
        if (!(frameRate > 0.0f)) {
            Debug::LogWarning(here + ": the frame rate must be above 0, using 30");
            frameRate = 30.0f;
        }
        WrapMode mode = WrapMode::Default;
        if (auto w = c.find("wrapMode"); w != c.end()) {
            // Values that are not strings are tried by their JSON text, so the number 2 is parsed
            // as "2".
            const std::string text = w->is_string() ? w->get<std::string>() : w->dump();
            if (!TryParseWrapMode(text, mode)) {
                Debug::LogWarning(here + ": unknown wrap mode " + text + ", using Default");
                mode = WrapMode::Default;
            }
        }
        auto clip = std::make_shared<AnimationClip>(name, length, frameRate, mode);
        if (auto events = c.find("events"); events != c.end()) {
            if (!events->is_array()) {
                Debug::LogWarning(here + ": \"events\" must be an array, ignored");
            } else {
                for (size_t k = 0; k < events->size(); ++k) {
                    const auto& e = (*events)[k];
                    const std::string at = here + " event " + std::to_string(k);
                    if (!e.is_object() || !e.contains("function") || !e["function"].is_string() ||
                        e["function"].get<std::string>().empty()) {
                        Debug::LogError(at + ": needs a \"function\", skipped");
                        continue;
                    }
                    AnimationEvent ev;
                    ev.functionName = e["function"].get<std::string>();
                    ev.time = Number(e, "time", 0.0f, at);
                    // Playback does not run past the clip's ends, so an event out there would not
                    // be reached. With length 2, a time of 2.5 becomes 2; with length 0, each
                    // event lands on 0.
                    if (ev.time < 0.0f || ev.time > length) {
                        Debug::LogWarning(at + ": the time lies outside the clip, moved to its edge");
                        ev.time = std::clamp(ev.time, 0.0f, length);
                    }
                    int arguments = 0;
                    // The ordered JSON type keeps the order of the file, which is what makes
                    // "first" mean something here. Entries of the wrong type do not count: an
                    // "int" holding text followed by a "float" of 1.5 leaves 1.5 as the argument.
                    for (const auto& [key, value] : e.items()) {  // the first argument written counts
                        const bool isString = key == "string";
                        const bool isFloat = key == "float";
                        const bool isInt = key == "int";
                        if (!isString && !isFloat && !isInt) continue;
                        MessageArg arg;
                        if (isString && value.is_string()) {
                            arg = value.get<std::string>();
                        } else if (isFloat && value.is_number()) {
                            arg = value.get<float>();
                        } else if (isInt && value.is_number_integer()) {
                            arg = value.get<int>();
                        } else {
                            Debug::LogWarning(at + ": \"" + key + "\" has the wrong type, ignored");
                            continue;
                        }
                        if (arguments++ == 0) ev.argument = std::move(arg);
                    }
                    if (arguments > 1) Debug::LogWarning(at + ": more than one argument, the first is kept");
                    // Only a literal false lifts the requirement; a missing key or another type
                    // leaves the event's default.
                    if (auto r = e.find("requireReceiver");
                        r != e.end() && r->is_boolean() && !r->get<bool>())
                        ev.messageOptions = SendMessageOptions::DontRequireReceiver;
                    // AddEvent sorts by time, so the table may list events in any order.
                    clip->AddEvent(ev);
                }
            }
        }
        out.push_back(std::move(clip));
    }
    return out;
}

const std::vector<std::shared_ptr<AnimationClip>>& AnimationClipLibrary::Load(std::string_view set) {
    LibrarySystem& s = S();
    auto it = s.sets.find(set);
    if (it != s.sets.end()) return it->second;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    const std::string path = "Animation/" + std::string(set);
    if (std::optional<nlohmann::ordered_json> json = Resources::LoadJson(path)) {
        clips = Parse(*json, path);
    } else {
        Debug::LogError("Animation clip table not found: Resources/" + path + ".json");
    }
    // A failed load is stored too, as an empty list, so the table is not read again until the
    // cache is cleared.
    return s.sets.emplace(std::string(set), std::move(clips)).first->second;
}

std::shared_ptr<AnimationClip> AnimationClipLibrary::Find(std::string_view set, std::string_view name) {
    for (const auto& clip : Load(set))
        if (clip->name() == name) return clip;
    // Logged on each miss, whereas the missing-table error in Load appears once per cached set.
    Debug::LogWarning("Animation clip '" + std::string(name) + "' not found in set '" + std::string(set) +
                      "'");
    return nullptr;
}

// Lists returned by Load become invalid here, while clips held elsewhere live on. A later Load
// builds new clip objects, so changes made to the old ones do not carry over.
void AnimationClipLibrary::Clear() {
    S().sets.clear();
}

}  // namespace engine
