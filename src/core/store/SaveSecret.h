#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The integrity secret of the profile's save file: a setting shipped in Resources (one value for
/// every install), read from "Settings/SaveFile" (member "integritySecret"). Saving and loading must
/// use the same text, so a missing or malformed setting is an error the caller must not paper over:
/// without the secret a save would write copies the game cannot load, and a load would reject good ones.
class SaveSecret {
public:
    /// The resource path of the setting.
    static constexpr std::string_view kResourcePath = "Settings/SaveFile";
    /// The number of characters the secret has.
    static constexpr size_t kLength = 51;

    /// The secret: 51 ASCII letters and digits; nullopt (logged as an error) when the setting is
    /// missing or malformed.
    static std::optional<std::string> Load();
    /// Whether `text` has the secret's form.
    static bool IsWellFormed(std::string_view text);
};
