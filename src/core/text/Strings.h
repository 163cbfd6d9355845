#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/LanguageKey.h"

/// A text table keyed by LanguageKey, one resource per language ("Text/english_locale" as
/// bracketed "[KEY] value" text, or "CSV/english_locale" as KEY,value records).
class Strings {
public:
    /// The form of the language resources.
    enum class DocumentFormat { TXT = 0, CSV = 1 };

    /// The form the resources are read in.
    static DocumentFormat documentFormat() { return _documentFormat; }
    /// TXT reads from the folder "Text", CSV from "CSV"; both with the ending "_locale".
    static void SetDocumentFormat(DocumentFormat value);
    /// The loaded language (empty when none).
    static const std::string& Language() { return language; }
    /// Loads a language in the current form; false (logged) when it does not load.
    static bool SetLanguage(const std::string& value);

    /// The text of a key; loads "english" first when nothing is loaded (logged). Empty when the
    /// language lacks it.
    static std::string Get(LanguageKey key);
    /// The text of a key named ignoring case: nullopt for an empty name, and for a name that is no
    /// key (logged).
    static std::optional<std::string> Get(std::string_view keyString);
    /// Whether `keyString` names a key.
    static bool Exists(std::string_view keyString);
    /// Writes a warning to the log.
    static void LogWarning(std::string_view msg, std::string_view context = {});

    /// Forgets the loaded language and the form (tests).
    static void Reset();

private:
    static bool LoadText(const std::string& lang);
    static bool LoadCsv(const std::string& lang);
    static std::optional<LanguageKey> ParseKey(std::string_view name, bool ignoreCase);

    static std::string language;
    static std::string LOCALE_FILES_FOLDER;
    static std::string LOCALE_FILES_MANDATORY_ENDING;
    static std::vector<std::optional<std::string>> values;
    static DocumentFormat _documentFormat;
};
