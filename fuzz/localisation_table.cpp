// The shipped table of every language ("Localization", a CSV with a key column and one column per
// language), read as the game reads it at start: the saved language chosen, then texts asked for by
// key, plain and as a format with arguments (a cell is a format string from outside the code).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text/Localization.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string root = fuzzsupport::Folder() + "/Resources";
    fuzzsupport::WriteFile(root + "/Localization.csv", data, size);
    engine::Resources::SetRoot(root);
    engine::PlayerPrefs::Reset();
    Localization::Reset();
    // A first text asked for loads the table; then the start-up's language choice.
    Localization::Get("Default");
    const std::vector<std::string> languages = Localization::knownLanguages();
    Localization::SetLanguage(languages.empty() ? std::string("English") : languages.back());
    std::vector<std::string> keys;
    for (const auto& [key, texts] : Localization::dictionary())
        keys.push_back(key);
    for (const std::string& language : languages) {
        // The game only ever chooses a language by its name.
        if (language.empty()) continue;
        Localization::SetLanguage(language);
        for (const std::string& key : keys) {
            Localization::Get(key);
            fuzzsupport::Require(Localization::Exists(key), "a key read from the table exists: " + key);
            Localization::Format(key, 7, "x", 2.5f);
            Localization::Format(key);
        }
    }
    Localization::Get("no such key");
    Localization::Reset();
    return 0;
}
