#include "engine/io/PlayerPrefs.h"

#include <climits>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
    bool loaded = false;
    bool dirty = false;
    bool skipped = false;     // the file holds entries that were not taken: keep it before a save
    bool unreadable = false;  // the file is there but could not be read: never write over it
    bool refusalLogged = false;
    std::string lastFailure;  // why the last write failed (logged once); empty after a good write
    double retryAt = 0.0;     // real time before which the end-of-frame save does not try again
    std::map<std::string, Value, std::less<>> values;
};

// A disk that refuses writes is asked again at this pace, not every frame.
constexpr double kRetrySeconds = 5.0;

PrefsState& S() {
    static PrefsState state;
    return state;
}

void Load(PrefsState& s) {
    s.loaded = true;
    s.skipped = false;
    s.unreadable = false;
    s.refusalLogged = false;
    s.values.clear();
    const std::string path = PlayerPrefs::FilePath();
    // Left by a write that was cut short; never read, and only in the way.
    const std::string temp = path + ".tmp";
    if (FileSystem::Exists(temp) && !FileSystem::IsDirectory(temp)) FileSystem::Remove(temp);
    auto text = FileSystem::ReadText(path);
    if (!text) {
        if (FileSystem::Exists(path)) {
            s.unreadable = true;
            Debug::LogError("Settings store " + path +
                            " exists but cannot be read; it is left as it is and changes are not saved");
        }
        return;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        const std::string aside = FileSystem::KeepAside(path);
        Debug::LogError("Settings store " + path + " is damaged; kept aside as " + aside +
                        ", starting empty");
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const nlohmann::json& v = it.value();
        if (v.is_object() && v.size() == 1) {
            if (v.contains("int") && v["int"].is_number_integer()) {
                const nlohmann::json& n = v["int"];
                const bool fits = n.is_number_unsigned()
                                      ? n.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)
                                      : n.get<int64_t>() >= INT_MIN && n.get<int64_t>() <= INT_MAX;
                if (fits) {
                    s.values[it.key()] = n.get<int>();
                    continue;
                }
                Debug::LogWarning("Settings store entry '" + it.key() + "' holds " + n.dump() +
                                  ", which is no 32-bit integer; it keeps its default");
                s.skipped = true;
                continue;
            }
            if (v.contains("float") && v["float"].is_number()) {
                s.values[it.key()] = v["float"].get<float>();
                continue;
            }
            if (v.contains("string") && v["string"].is_string()) {
                s.values[it.key()] = v["string"].get<std::string>();
                continue;
            }
        }
        Debug::LogWarning("Settings store entry '" + it.key() + "' is malformed and was skipped");
        s.skipped = true;
    }
}

PrefsState& Loaded() {
    PrefsState& s = S();
    if (!s.loaded) Load(s);
    return s;
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    PrefsState& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void Set(std::string_view key, Value value) {
    PrefsState& s = Loaded();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        s.values.emplace(std::string(key), std::move(value));
    }
    s.dirty = true;
}

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) {
    return Loaded().values.contains(key);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsState& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = Loaded();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

namespace {

// Writes the store; false with the reason in `error` when nothing was written.
bool Write(PrefsState& s, const std::string& path, std::string& error) {
    if (s.skipped) {
        // The entries that did not read are not written back: a copy of the file as it was is kept for
        // whoever wants them, and the file itself stays until the new one replaces it.
        const std::string aside = FileSystem::KeepCopyAside(path);
        if (aside.empty() && FileSystem::Exists(path)) {
            error = "Settings store " + path + " holds entries that did not read and cannot be kept aside; " +
                    "not writing over it";
            return false;
        }
        if (!aside.empty())
            Debug::LogWarning("Settings store " + path + " had entries that did not read; kept as " + aside);
        s.skipped = false;
    }
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : s.values) {
        if (const int* i = std::get_if<int>(&value)) {
            doc[key] = {{"int", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            doc[key] = {{"float", *f}};
        } else {
            doc[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    // Invalid UTF-8 in a stored text is replaced rather than failing the whole write.
    const std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    return FileSystem::WriteAtomic(path, text, error);
}

}  // namespace

void PlayerPrefs::Save() {
    PrefsState& s = S();
    if (!s.loaded || !s.dirty) return;
    const std::string path = FilePath();
    if (s.unreadable) {
        if (!s.refusalLogged)
            Debug::LogError("Settings store " + path +
                            " could not be read when it was loaded; not writing over it");
        s.refusalLogged = true;
        return;
    }
    std::string error;
    if (Write(s, path, error)) {
        s.dirty = false;
        if (!s.lastFailure.empty()) Debug::Log("Settings store " + path + " is saved again");
        s.lastFailure.clear();
        return;
    }
    // A failure is told once, and again only when its reason changes or after a write went through.
    if (error != s.lastFailure) Debug::LogError(error + "; the settings are kept in memory and saved later");
    s.lastFailure = error;
    s.retryAt = Time::realtimeSinceStartupAsDouble() + kRetrySeconds;
}

void PlayerPrefs::Flush() {
    const PrefsState& s = S();
    if (!s.dirty) return;
    if (!s.lastFailure.empty() && Time::realtimeSinceStartupAsDouble() < s.retryAt) return;
    Save();
}

bool PlayerPrefs::IsDirty() {
    return S().dirty;
}

std::string PlayerPrefs::FilePath() {
    return FileSystem::Join(Application::persistentDataPath(), "playerprefs.json");
}

void PlayerPrefs::Reset() {
    PrefsState& s = S();
    s.loaded = false;
    s.dirty = false;
    s.lastFailure.clear();
    s.retryAt = 0.0;
    s.values.clear();
}

}  // namespace engine
