#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/lang/Format.h"

class ILocalize;

/// The table of translated texts: the CSV resource "Localization" holds every key with one column
/// per language. The current language lives in the settings store under "Language" ("English" by
/// default). A text that the current language lacks falls back to the first language's; an unknown
/// key gives the key itself.
class Localization {
public:
    /// Replaces loading a resource by name (path to bytes; nullopt when absent).
    using LoadFunction = std::function<std::optional<std::vector<uint8_t>>(std::string_view path)>;
    /// Fired after a language is selected or a table is set.
    using OnLocalizeNotification = engine::Event<>;

    /// Optional replacement for loading a resource by name.
    static LoadFunction loadFunction;
    /// Fired after a language is selected or a table is set.
    static OnLocalizeNotification onLocalize;
    /// Whether the resource has been read.
    static bool localizationHasBeenSet;

    /// The key table: key to the texts of all languages, in column order.
    static const std::unordered_map<std::string, std::vector<std::string>>& dictionary();
    /// Replaces the key table.
    static void SetDictionary(std::unordered_map<std::string, std::vector<std::string>> value);
    /// The language names of the loaded table, in column order (loading it first if needed).
    static const std::vector<std::string>& knownLanguages();
    /// The current language (read from the settings store on first use).
    static std::string language();
    /// Changes the language. A name the loaded table lacks keeps the current language (logged).
    static void SetLanguage(const std::string& value);
    /// Always true.
    static bool isActive() { return true; }

    /// The text of a key in the current language (see the class comment); empty when no table.
    static std::string Get(std::string_view key);
    /// The same as Get.
    static std::string Localize(std::string_view key) { return Get(key); }
    /// Get(key) used as a composite format with the arguments ({0}, {1}, ...).
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        return engine::Format(Get(key), args...);
    }
    /// Whether the key (or the key followed by " Mobile") is in either table.
    static bool Exists(std::string_view key);

    /// A non-empty `val` overrides the key's text in every language; an empty one removes it.
    static void ReplaceKey(const std::string& key, const std::string& val);
    /// Removes every override.
    static void ClearReplacements();
    /// Sets one value in the single-language table.
    static void Set(const std::string& key, const std::string& value);
    /// Reads a key = value file and installs it as the single-language table of `languageName`.
    static void Set(const std::string& languageName, const std::vector<uint8_t>& bytes);
    /// Installs a key = value text resource under its name as the single-language table.
    static void Load(const std::string& assetName, std::string_view assetText);
    /// Reads a CSV table, replacing the loaded one or, with `merge`, merging into it.
    static bool LoadCSV(const std::vector<uint8_t>& bytes, bool merge = false);
    /// Reads a CSV text resource (see LoadCSV).
    static bool LoadCSV(std::string_view assetText, bool merge = false);
    /// Selects a language of the loaded table; false when there is none of that name.
    static bool SelectLanguage(const std::string& name);

    /// Adds a component refreshed on every language selection (once).
    static void RegisterLocalize(ILocalize* localize);
    /// Drops a component (it is going away).
    static void UnregisterLocalize(ILocalize* localize);

    /// Forgets everything (tests and restarts).
    static void Reset();

private:
    static bool LoadDictionary(const std::string& value);
    static std::optional<std::vector<uint8_t>> LoadResource(std::string_view path);
    static void FireOnLocalize();
};
