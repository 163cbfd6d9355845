#include "engine/io/PlayerPrefs.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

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
    // What a save needs, kept from one save to the next so that a save in the middle of a run asks
    // for no memory: the file's text, its path (and the folder it was made from), and spare entries
    // for keys set for the first time.
    std::string text;
    std::string path;
    std::string pathFolder;
    std::vector<std::map<std::string, Value, std::less<>>::node_type> spare;
};

// Spare entries, each with room for a key this long: made at load, and topped up at the end of a
// frame once fewer than half are left (a first launch sets many keys; a run sets one or two).
constexpr size_t kSpareEntries = 16;
constexpr size_t kSpareKeyRoom = 48;
// Room in the text for this much more than the file holds at load.
constexpr size_t kTextRoom = 4096;

// A disk that refuses writes is asked again at this pace, not every frame.
constexpr double kRetrySeconds = 5.0;

PrefsState& S() {
    static PrefsState state;
    return state;
}

// The store's path, made again only when the data folder changes.
const std::string& StorePath(PrefsState& s) {
    const std::string& folder = Application::persistentDataPath();
    if (s.path.empty() || s.pathFolder != folder) {
        s.pathFolder = folder;
        s.path = PlayerPrefs::FilePath();
    }
    return s.path;
}

// Tops the spare entries up (made in a map of their own, so the store never sees them).
void MakeSpareEntries(PrefsState& s) {
    s.spare.reserve(kSpareEntries);
    decltype(s.values) made;
    while (s.spare.size() < kSpareEntries) {
        std::string key;
        key.reserve(kSpareKeyRoom);
        auto it = made.emplace(std::move(key), 0).first;
        s.spare.push_back(made.extract(it));
    }
}

void Load(PrefsState& s) {
    s.loaded = true;
    s.skipped = false;
    s.unreadable = false;
    s.refusalLogged = false;
    s.values.clear();
    MakeSpareEntries(s);
    const std::string path = StorePath(s);
    // Left by a write that was cut short; never read, and only in the way.
    const std::string temp = path + ".tmp";
    if (FileSystem::Exists(temp) && !FileSystem::IsDirectory(temp)) FileSystem::Remove(temp);
    auto text = FileSystem::ReadText(path);
    s.text.reserve(std::max(s.text.capacity(), (text ? text->size() * 2 : 0) + kTextRoom));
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
                // Beyond a float's range the value would read as infinity, which the store cannot
                // write back: the entry would be lost at the next save.
                const double d = v["float"].get<double>();
                if (std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())) {
                    s.values[it.key()] = static_cast<float>(d);
                    continue;
                }
                Debug::LogWarning("Settings store entry '" + it.key() + "' holds " + v["float"].dump() +
                                  ", which is beyond a float's range; it keeps its default");
                s.skipped = true;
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
    } else if (!s.spare.empty()) {
        auto entry = std::move(s.spare.back());
        s.spare.pop_back();
        entry.key().assign(key);
        entry.mapped() = std::move(value);
        s.values.insert(std::move(entry));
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
    if (s.spare.size() < s.spare.capacity()) {
        s.spare.push_back(s.values.extract(it));
    } else {
        s.values.erase(it);
    }
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = Loaded();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

namespace {

// The store's text is written here rather than through a JSON document, which would ask for memory
// at every save; it is the text the JSON library writes (one space of indent, sorted keys, invalid
// UTF-8 replaced), so files read the same either way.

// A text as a JSON string: control characters escaped, each invalid UTF-8 sequence replaced by U+FFFD.
void AppendText(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    out.push_back('"');
    size_t start = 0;  // where the sequence being read began
    int need = 0;      // continuation bytes still to come
    unsigned char low = 0x80, high = 0xBF;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (need > 0) {
            if (b >= low && b <= high) {
                low = 0x80, high = 0xBF;
                if (--need == 0) out.append(text.substr(start, i + 1 - start));
                continue;
            }
            // A broken sequence: replaced, and the byte that broke it read again on its own.
            out.append(kReplacement);
            need = 0;
            low = 0x80, high = 0xBF;
            --i;
            continue;
        }
        start = i;
        if (b < 0x80) {
            switch (b) {
                case '\b':
                    out.append("\\b");
                    break;
                case '\t':
                    out.append("\\t");
                    break;
                case '\n':
                    out.append("\\n");
                    break;
                case '\f':
                    out.append("\\f");
                    break;
                case '\r':
                    out.append("\\r");
                    break;
                case '"':
                    out.append("\\\"");
                    break;
                case '\\':
                    out.append("\\\\");
                    break;
                default:
                    if (b <= 0x1F) {
                        out.append("\\u00");
                        out.push_back(kHex[b >> 4]);
                        out.push_back(kHex[b & 0xF]);
                    } else {
                        out.push_back(static_cast<char>(b));
                    }
            }
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
        } else if (b == 0xE0) {
            need = 2, low = 0xA0;
        } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
            need = 2;
        } else if (b == 0xED) {
            need = 2, high = 0x9F;
        } else if (b == 0xF0) {
            need = 3, low = 0x90;
        } else if (b >= 0xF1 && b <= 0xF3) {
            need = 3;
        } else if (b == 0xF4) {
            need = 3, high = 0x8F;
        } else {
            out.append(kReplacement);
        }
    }
    if (need > 0) out.append(kReplacement);
    out.push_back('"');
}

// A number as the JSON library writes a double: the shortest digits that read back the same, in
// plain form from 1e-4 up to 1e15 (".0" after a whole number), else as d.ddde+XX; "null" when not
// finite.
void AppendNumber(double value, std::string& out) {
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    if (value == 0.0) {
        out.append(std::signbit(value) ? "-0.0" : "0.0");
        return;
    }
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (ec != std::errc()) {
        out.append("null");
        return;
    }
    std::string_view text(buffer, static_cast<size_t>(end - buffer));
    if (text.front() == '-') {
        out.push_back('-');
        text.remove_prefix(1);
    }
    const size_t e = text.find('e');
    char digits[32];
    int k = 0;
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits[k++] = text[i];
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    const int n = exponent + 1;  // where the decimal point goes, counted from the first digit
    constexpr int kMaxExp = std::numeric_limits<double>::digits10;
    const std::string_view all(digits, static_cast<size_t>(k));
    if (k <= n && n <= kMaxExp) {
        out.append(all);
        out.append(static_cast<size_t>(n - k), '0');
        out.append(".0");
    } else if (0 < n && n <= kMaxExp) {
        out.append(all.substr(0, static_cast<size_t>(n)));
        out.push_back('.');
        out.append(all.substr(static_cast<size_t>(n)));
    } else if (-4 < n && n <= 0) {
        out.append("0.");
        out.append(static_cast<size_t>(-n), '0');
        out.append(all);
    } else {
        out.push_back(digits[0]);
        if (k > 1) {
            out.push_back('.');
            out.append(all.substr(1));
        }
        const int shown = n - 1;
        out.push_back('e');
        out.push_back(shown < 0 ? '-' : '+');
        const int magnitude = shown < 0 ? -shown : shown;
        if (magnitude >= 100) out.push_back(static_cast<char>('0' + magnitude / 100));
        out.push_back(static_cast<char>('0' + magnitude / 10 % 10));
        out.push_back(static_cast<char>('0' + magnitude % 10));
    }
}

template <class Map>
void AppendStore(const Map& values, std::string& out) {
    if (values.empty()) {
        out.append("{}");
        return;
    }
    out.append("{\n");
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) out.append(",\n");
        first = false;
        out.push_back(' ');
        AppendText(key, out);
        out.append(": {\n  ");
        if (const int* i = std::get_if<int>(&value)) {
            out.append("\"int\": ");
            char buffer[16];
            const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *i);
            out.append(buffer, static_cast<size_t>(end - buffer));
        } else if (const float* f = std::get_if<float>(&value)) {
            out.append("\"float\": ");
            AppendNumber(static_cast<double>(*f), out);
        } else {
            out.append("\"string\": ");
            AppendText(std::get<std::string>(value), out);
        }
        out.append("\n }");
    }
    out.append("\n}");
}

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
    s.text.clear();
    AppendStore(s.values, s.text);
    return FileSystem::WriteAtomic(path, s.text, error);
}

}  // namespace

void PlayerPrefs::Save() {
    PrefsState& s = S();
    if (!s.loaded || !s.dirty) return;
    const std::string& path = StorePath(s);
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
    PrefsState& s = S();
    if (s.loaded && s.spare.size() < kSpareEntries / 2) MakeSpareEntries(s);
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
