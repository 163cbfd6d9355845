/*
 * Keeps a table of key types beside the engine's settings store and turns types and values into
 * flat, JSON-like texts. Every public call goes through S(), which builds the shared state on
 * first use and types the known keys the store already holds. Setters enter the key's type before
 * they write the value; getters read the store and leave the type alone. ToSimpleJson and
 * SimpleParse carry the types, ToJson and Parse the values. Parse writes only keys the table has,
 * so on a restore SimpleParse has to run before Parse.
 */
#include "core/store/PlayerPrefsDict.h"

#include <vector>

#include "core/util/Utils.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/lang/NumberFormat.h"
#include "engine/lang/Parse.h"

using engine::PlayerPrefs;
using SaveType = PlayerPrefsDict::SaveType;

namespace {

struct KnownKey {
    const char* key;
    SaveType type;
};

// Keys written before the type table existed; they are typed on first use if the store holds them.
constexpr KnownKey kKnownKeys[] = {
    {"RemainTime", SaveType::Float},
    {"LivingRoomStep2Time", SaveType::Float},
    {"BedRoomBuildTime", SaveType::Float},
    {"LivingRoomBuildTime", SaveType::Float},
    {"StartTeaching", SaveType::Int},
    {"TeachingHelmetSelect", SaveType::Int},
    {"TeachingChestOpen", SaveType::Int},
    {"TeachingRoomEnter", SaveType::Int},
    {"TeachingSideMission", SaveType::Int},
    {"FurnitureCategoryPurchseTip", SaveType::Int},
    {"UMOnTutorialSingleRun", SaveType::Int},
    {"TutorialSingleRunFirstSave", SaveType::Int},
    {"Score", SaveType::Int},
    {"DeviceUid", SaveType::String},
    {"NetRegister", SaveType::Int},
    {"FreeVideoGetCoinDay", SaveType::String},
    {"SendClickFreeAmountDay", SaveType::String},
    {"GiftNextTimeStr", SaveType::String},
    {"CoinboxNextFreeTimeStr", SaveType::String},
    {"RestoreNextFreeTimeStr", SaveType::String},
    {"CopyStreamingToPersistent", SaveType::Int},
    {"IsFirstAttack", SaveType::Int},
    {"IsFistRevive", SaveType::Int},
};

constexpr std::string_view kStamp = "stamp";

// The order of dict is the order in which both text forms list the keys. stampSource may be empty,
// and Stamp then yields 0.
struct DictState {
    OrderedDictionary<std::string, SaveType> dict;
    std::function<int64_t()> stampSource;
};

// Returns the pointer by reference, so that S() can fill it and the reset callback can null the
// same variable.
DictState*& Current() {
    static DictState* state = nullptr;
    return state;
}

// Builds the state on the first call, and again on the first call after a reset. Known keys are
// looked up in the store only then, so the public methods reach S() before they write or delete
// anything: a stored Score is typed Int whichever setter comes first.
DictState& S() {
    DictState*& state = Current();
    if (state == nullptr) {
        state = new DictState();
        // The callback frees the state and clears the pointer, so the next S() starts over and
        // registers again. A reference taken from dict() does not outlive it, and the stamp source
        // has to be set again.
        engine::Singletons::Register([] {
            delete Current();
            Current() = nullptr;
        });
        for (const KnownKey& known : kKnownKeys) {
            if (PlayerPrefs::HasKey(known.key)) state->dict[known.key] = known.type;
        }
    }
    return *state;
}

// Has to match the range of SaveType, since SimpleParse casts the number straight to the enum, and
// the switches in ToJson and Parse have no branch for another value.
bool IsSaveType(int number) {
    return number >= 0 && number <= 2;
}

// The text forms split at "," and ":" and strip one quote at each end, so those characters (and the
// quote and backslash, to keep the escape itself unambiguous) are written as JSON \u escapes.
std::string Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == ',' || c == ':' || c == '"' || c == '\\' || u < 0x20) {
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Returns 0 to 15, or -1 for a character that is no hex digit; Unescape then leaves the backslash
// as plain text.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes a code of at most four hex digits, so three bytes are enough. Code 0xE9 needs two: 0xC0 |
// 3 gives 0xC3, and 0x80 | 0x29 gives 0xA9.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Only "\u" with four hex digits is an escape; any other backslash is kept as it stands, as older
// texts (written without escaping) were read.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The i + 5 test makes sure that all six characters are there: in a text of six, i = 0
        // passes and i = 1 does not.
        if (text[i] == '\\' && i + 5 < text.size() && text[i + 1] == 'u') {
            unsigned code = 0;
            bool hex = true;
            for (size_t k = 2; k < 6 && hex; ++k) {
                const int v = HexValue(text[i + k]);
                hex = v >= 0;
                code = code * 16 + static_cast<unsigned>(v < 0 ? 0 : v);
            }
            if (hex && (code < 0xD800 || code > 0xDFFF)) {
                AppendUtf8(out, code);
                i += 5;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Drops the first and last character without looking at them, so a part has to arrive with its
// quotes and no space around them. Anything shorter than two characters gives an empty view.
std::string_view Unquote(std::string_view part) {
    if (part.size() < 2) return std::string_view();
    return part.substr(1, part.size() - 2);
}

// Keeps empty pieces: n separators give n + 1 pieces, and an empty text gives one empty piece. The
// pieces are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The pieces of a text form as (unescaped key, raw value) pairs, "stamp" left out.
std::vector<std::pair<std::string, std::string_view>> Entries(std::string_view json) {
    std::vector<std::pair<std::string, std::string_view>> entries;
    if (json.size() < 2) return entries;
    const std::string_view body = json.substr(1, json.size() - 2);
    if (body.empty()) return entries;
    // Splitting comes before unescaping, so an escaped comma or colon stays inside its key or
    // value.
    for (std::string_view piece : Split(body, ',')) {
        if (piece.empty()) continue;
        const std::vector<std::string_view> parts = Split(piece, ':');
        if (parts.size() < 2) continue;
        std::string key = Unescape(Unquote(parts[0]));
        // The stamp is an int64_t and may not fit the int that SimpleParse reads a type into, so
        // it is dropped before either reader sees it.
        if (key.empty() || key == kStamp) continue;
        // The value is a view into json, so the caller's text must outlive the returned list.
        entries.emplace_back(std::move(key), parts[1]);
    }
    return entries;
}

std::string Stamp() {
    const DictState& s = S();
    return std::to_string(s.stampSource ? s.stampSource() : 0);
}

}  // namespace

// The first type entered for a key stays until the key is deleted. ToJson and Parse pick the store
// call by that type, so a key should keep to the setter it began with.
void PlayerPrefsDict::Enter(std::string_view key, SaveType type) {
    auto& dict = S().dict;
    const std::string k(key);
    if (dict.find(k) == dict.end()) dict[k] = type;
}

bool PlayerPrefsDict::HasKey(std::string_view key) {
    // Called for its side effect: the known keys get their types before the store is used.
    S();
    return PlayerPrefs::HasKey(key);
}

int PlayerPrefsDict::GetInt(std::string_view key) {
    return GetInt(key, 0);
}

int PlayerPrefsDict::GetInt(std::string_view key, int defaultValue) {
    S();
    return PlayerPrefs::GetInt(key, defaultValue);
}

void PlayerPrefsDict::SetInt(std::string_view key, int value) {
    Enter(key, SaveType::Int);
    PlayerPrefs::SetInt(key, value);
}

bool PlayerPrefsDict::GetBool(std::string_view key) {
    return GetBool(key, false);
}

bool PlayerPrefsDict::GetBool(std::string_view key, bool defaultValue) {
    // Only 1 counts as true: a stored 2 reads false even when defaultValue is true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsDict::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

float PlayerPrefsDict::GetFloat(std::string_view key) {
    return GetFloat(key, 0.0f);
}

float PlayerPrefsDict::GetFloat(std::string_view key, float defaultValue) {
    S();
    return PlayerPrefs::GetFloat(key, defaultValue);
}

void PlayerPrefsDict::SetFloat(std::string_view key, float value) {
    Enter(key, SaveType::Float);
    PlayerPrefs::SetFloat(key, value);
}

std::string PlayerPrefsDict::GetString(std::string_view key) {
    return GetString(key, "");
}

std::string PlayerPrefsDict::GetString(std::string_view key, std::string_view defaultValue) {
    S();
    return PlayerPrefs::GetString(key, defaultValue);
}

void PlayerPrefsDict::SetString(std::string_view key, std::string_view value) {
    Enter(key, SaveType::String);
    PlayerPrefs::SetString(key, value);
}

engine::DateTime PlayerPrefsDict::GetDateTime(std::string_view key) {
    return GetDateTime(key, engine::Clock::Now());
}

engine::DateTime PlayerPrefsDict::GetDateTime(std::string_view key, engine::DateTime defaultValue) {
    // The default serves twice: as text when the key is missing, and as the fallback when the
    // stored text does not parse.
    const std::string text = GetString(key, defaultValue.ToString());
    return Utils::StringToDateTime(text, defaultValue);
}

void PlayerPrefsDict::SetDateTime(std::string_view key, engine::DateTime value) {
    SetString(key, value.ToString());
}

void PlayerPrefsDict::DeleteKey(std::string_view key) {
    auto& dict = S().dict;
    dict.erase(std::string(key));
    PlayerPrefs::DeleteKey(key);
}

void PlayerPrefsDict::DeleteAll() {
    // Only the table is emptied. The state stays, so the stamp source is kept and the known keys
    // are not looked up again.
    S().dict.clear();
    PlayerPrefs::DeleteAll();
}

std::string PlayerPrefsDict::ToSimpleJson() {
    std::string out = "{";
    for (const auto& [key, type] : S().dict) {
        out += '"';
        out += Escape(key);
        out += "\":";
        out += std::to_string(static_cast<int>(type));
        // Each entry can end in a comma because the stamp always follows. An empty table without a
        // stamp source gives {"stamp":0}.
        out += ',';
    }
    out += "\"stamp\":" + Stamp() + "}";
    return out;
}

bool PlayerPrefsDict::SimpleParse(std::string_view json) {
    auto& dict = S().dict;
    for (auto& [key, typeText] : Entries(json)) {
        // Known keys are passed over before their type is read, so a malformed type there does not
        // end the merge. Of two entries for one new key, the first wins.
        if (dict.find(key) != dict.end()) continue;
        int number = 0;
        if (!engine::TryParseInt(typeText, number)) {
            engine::Debug::LogWarning("PlayerPrefsDict: the type of '" + key +
                                      "' is not a number: " + std::string(typeText));
            return false;
        }
        // A number outside the enum costs only this entry, while a type that is no number ends the
        // whole merge.
        if (!IsSaveType(number)) {
            engine::Debug::LogWarning("PlayerPrefsDict: unknown type " + std::to_string(number) + " of '" +
                                      key + "' skipped");
            continue;
        }
        dict[key] = static_cast<SaveType>(number);
    }
    return true;
}

std::string PlayerPrefsDict::ToJson() {
    std::string out = "{";
    for (const auto& [key, type] : S().dict) {
        out += '"';
        out += Escape(key);
        out += "\":";
        switch (type) {
            case SaveType::Int:
                out += std::to_string(PlayerPrefs::GetInt(key));
                break;
            case SaveType::Float:
                out += engine::FloatToString(PlayerPrefs::GetFloat(key));
                break;
            case SaveType::String:
                out += '"' + Escape(PlayerPrefs::GetString(key)) + '"';
                break;
        }
        out += ',';
    }
    out += "\"stamp\":" + Stamp() + "}";
    return out;
}

// The table decides how a value is read, not the look of the text, and keys it lacks are ignored.
// Values go directly to the store, without Enter, so the table does not change during the loop.
void PlayerPrefsDict::Parse(std::string_view json) {
    const auto& dict = S().dict;
    for (auto& [key, valueText] : Entries(json)) {
        const auto it = dict.find(key);
        if (it == dict.end()) continue;
        switch (it->second) {
            case SaveType::String:
                PlayerPrefs::SetString(key, Unescape(Unquote(valueText)));
                break;
            case SaveType::Float: {
                float value = 0.0f;
                // A number that does not parse is written as 0 and replaces what the store held;
                // the Int branch does the same.
                if (!engine::TryParseFloat(valueText, value)) value = 0.0f;
                PlayerPrefs::SetFloat(key, value);
                break;
            }
            case SaveType::Int: {
                int value = 0;
                if (!engine::TryParseInt(valueText, value)) value = 0;
                PlayerPrefs::SetInt(key, value);
                break;
            }
        }
    }
}

const OrderedDictionary<std::string, SaveType>& PlayerPrefsDict::dict() {
    return S().dict;
}

void PlayerPrefsDict::SetStampSource(std::function<int64_t()> source) {
    S().stampSource = std::move(source);
}
