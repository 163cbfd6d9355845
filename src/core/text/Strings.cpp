#include "core/text/Strings.h"

#include <algorithm>
#include <cctype>

#include "core/text/CSVReader.h"
#include "core/text/StringUtility.h"
#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

using namespace engine;

std::string Strings::language;
std::string Strings::LOCALE_FILES_FOLDER = "Text";
std::string Strings::LOCALE_FILES_MANDATORY_ENDING = "_locale";
std::vector<std::optional<std::string>> Strings::values;
Strings::DocumentFormat Strings::_documentFormat = Strings::DocumentFormat::TXT;

namespace {

size_t KeySlots() {
    int largest = 0;
    for (const auto& e : EnumTable<LanguageKey>::entries)
        largest = std::max(largest, static_cast<int>(e.first));
    return static_cast<size_t>(largest) + 1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void Strings::SetDocumentFormat(DocumentFormat value) {
    _documentFormat = value;
    LOCALE_FILES_FOLDER = value == DocumentFormat::CSV ? "CSV" : "Text";
    LOCALE_FILES_MANDATORY_ENDING = "_locale";
}

bool Strings::SetLanguage(const std::string& value) {
    const bool loaded = _documentFormat == DocumentFormat::CSV ? LoadCsv(value) : LoadText(value);
    // A language that did not load is not the loaded one, so asking for it again tries again.
    if (!loaded) language.clear();
    return loaded;
}

std::optional<LanguageKey> Strings::ParseKey(std::string_view name, bool ignoreCase) {
    for (const auto& e : EnumTable<LanguageKey>::entries) {
        if (ignoreCase ? EqualsIgnoreCase(name, e.second) : name == e.second) return e.first;
    }
    return std::nullopt;
}

bool Strings::LoadText(const std::string& lang) {
    if (!language.empty() && language == lang) return true;
    language = lang;
    values.assign(KeySlots(), std::nullopt);
    const std::string path = LOCALE_FILES_FOLDER + "/" + lang + LOCALE_FILES_MANDATORY_ENDING;
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Debug::LogError("Strings.Load: no resource " + path);
        return false;
    }
    int index = 0;
    std::optional<std::string> key;
    std::optional<std::string> value;
    for (;;) {
        index = StringUtility::GetNextKeyValuePair(*text, index, key, value);
        if (index < 0 || !key) break;
        std::optional<LanguageKey> k = ParseKey(*key, true);
        if (!k) {
            Debug::LogError("Strings.Load: unknown key " + *key + " in " + path);
            return false;
        }
        values[static_cast<size_t>(*k)] = *value;
        if (index >= static_cast<int>(text->size())) break;
    }
    if (values[0]) {
        Debug::LogError("Strings.Load: String set for NULL");
        return false;
    }
    for (const auto& e : EnumTable<LanguageKey>::entries) {
        if (e.first != LanguageKey::NULL_ && !values[static_cast<size_t>(e.first)]) {
            Debug::LogError(std::string("Strings.Load: String not set for ") + e.second);
            return false;
        }
    }
    return true;
}

bool Strings::LoadCsv(const std::string& lang) {
    if (!language.empty() && language == lang) return true;
    language = lang;
    values.assign(KeySlots(), std::nullopt);
    const std::string path = LOCALE_FILES_FOLDER + "/" + lang + LOCALE_FILES_MANDATORY_ENDING;
    std::optional<std::vector<uint8_t>> bytes = Resources::LoadBytes(path);
    if (!bytes) {
        Debug::LogError("Strings.Load: no resource " + path);
        return false;
    }
    CSVReader reader(std::move(*bytes));
    while (const std::vector<std::string>* row = reader.ReadLine()) {
        if (row->empty() || (*row)[0].empty()) continue;
        std::optional<LanguageKey> k = ParseKey((*row)[0], false);
        if (!k) {
            Debug::LogWarning("Strings: unknown key " + (*row)[0] + " in " + path);
            continue;
        }
        values[static_cast<size_t>(*k)] = row->size() > 1 ? (*row)[1] : std::string();
    }
    return true;
}

std::string Strings::Get(LanguageKey key) {
    if (language.empty()) {
        LogWarning("Strings not loaded. Loading default language. Tried to get string: " + EnumToString(key));
        SetLanguage("english");
    }
    const size_t index = static_cast<size_t>(key);
    if (index < values.size() && values[index]) return *values[index];
    return {};
}

std::optional<std::string> Strings::Get(std::string_view keyString) {
    if (keyString.empty()) return std::nullopt;
    std::optional<LanguageKey> k = ParseKey(keyString, true);
    if (!k) {
        Debug::LogError("Strings: no key named " + std::string(keyString));
        return std::nullopt;
    }
    return Get(*k);
}

bool Strings::Exists(std::string_view keyString) {
    return keyString.empty() || ParseKey(keyString, true).has_value();
}

void Strings::LogWarning(std::string_view msg, std::string_view context) {
    std::string line(msg);
    if (!context.empty()) line += " (" + std::string(context) + ")";
    Debug::LogWarning(line);
}

void Strings::Reset() {
    language.clear();
    values.clear();
    SetDocumentFormat(DocumentFormat::TXT);
}
