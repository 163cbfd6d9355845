// Checks the authored text table against the keys the game uses, so a bad edit fails the build.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/CharacterThemes.h"
#include "core/catalogue/Characters.h"
#include "core/text/ByteReader.h"
#include "core/text/Localization.h"
#include "core/text/Localizations.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/io/Resources.h"
#include "support/EngineTest.h"
#include "track/Upgrades.h"

namespace {

class LocalizationContentTest : public testsupport::EngineTest {};

// Gathers the keys from the code's own list and from the data files into one set, then asks the
// loaded table for each of them. A set is used because several records may name the same key.
TEST_F(LocalizationContentTest, EveryKeyHasAnEnglishTextInElevenColumns) {
    const std::vector<std::string> languages = {"English",
                                                "Arabic",
                                                "ChineseSimplified",
                                                "ChineseTraditional",
                                                "French",
                                                "German",
                                                "Indonesian",
                                                "Portuguese",
                                                "Russian",
                                                "Spanish",
                                                "Turkish"};
    // The comparison includes the order. English has to be the first column, because the first
    // language supplies the text when another language's cell is empty.
    EXPECT_EQ(Localization::knownLanguages(), languages);

    std::set<std::string> keys(Localizations::KeyNames().begin(), Localizations::KeyNames().end());
    // The catalogues name their texts by keys: every "s_" field of the data files (records may be
    // JSON texts inside the file).
    std::function<void(const nlohmann::ordered_json&)> walk = [&](const nlohmann::ordered_json& j) {
        // The lambda calls itself through the captured std::function, so nesting of any depth is
        // covered.
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (it.key().starts_with("s_") && it.value().is_string())
                    keys.insert(it.value().get<std::string>());
                // Descends into string values too, so a field that holds a whole record as JSON
                // text is parsed by the last branch.
                walk(it.value());
            }
        } else if (j.is_array()) {
            for (const auto& v : j)
                walk(v);
        } else if (j.is_string() && j.get<std::string>().starts_with("{")) {
            // Passing false turns exceptions off. Text that starts with a brace but does not parse
            // gives a discarded value, which matches none of the branches and adds no keys.
            walk(nlohmann::ordered_json::parse(j.get<std::string>(), nullptr, false));
        }
    };
    for (const char* path : {"Text/Characters/data", "Text/Helm", "Text/Upgrades"}) {
        std::optional<nlohmann::ordered_json> json = engine::Resources::LoadJson(path);
        ASSERT_TRUE(json.has_value()) << path;
        walk(*json);
    }
    // Shows that the data files added keys of their own. If the walk found nothing new, the loop
    // below would pass while checking just the built-in names.
    ASSERT_GT(keys.size(), Localizations::KeyNames().size());
    for (const std::string& key : keys) {
        // Existence needs its own check, because Get returns an unknown key as its own text and
        // that is not empty either.
        EXPECT_TRUE(Localization::Exists(key)) << key;
        EXPECT_FALSE(Localization::Get(key).empty()) << key;
    }
    // A key given twice is logged while the table loads and the later row wins, so one of two
    // authored texts would be lost.
    EXPECT_FALSE(Logged("already present"));
}

TEST_F(LocalizationContentTest, CatalogueTextsReadInThePlayersLanguage) {
    // The catalogues are static tables and have to be loaded before their entries are read.
    ASSERT_TRUE(Characters::LoadFile());
    ASSERT_TRUE(CharacterThemes::LoadFile());
    const Characters::Model& first = Characters::characterData.begin()->second;
    ASSERT_FALSE(first.attributes.empty());
    EXPECT_EQ(first.Name(), Localization::Get(first.s_name));
    // The comparison above would also hold for a key missing from the table, since both sides
    // would then be the key itself. This line rules that case out.
    EXPECT_NE(first.Name(), first.s_name) << "an authored key reads as its text";
    EXPECT_EQ(first.attributes[0].Decription(), Localization::Get(first.attributes[0].s_decription));
    // Goes through every theme of every character, where the checks above look at the first
    // character alone.
    for (const auto& [character, themes] : CharacterThemes::characterCustomThemes) {
        for (const CharacterTheme& theme : themes)
            EXPECT_EQ(theme.Title(), Localization::Get(theme.s_title));
    }
}

TEST_F(LocalizationContentTest, PowerUpNamesAndDescriptionsReadInThePlayersLanguage) {
    ASSERT_TRUE(Upgrades::LoadFile());
    ASSERT_FALSE(Upgrades::upgrades.empty());
    for (const auto& [type, upgrade] : Upgrades::upgrades) {
        EXPECT_EQ(upgrade.Description(), Localization::Get(upgrade.s_description)) << type;
        const std::string name = Localization::Get(upgrade.s_name);
        const std::string upper = upgrade.GetNameUpper();
        // The loop below indexes both strings with one counter, so their lengths must match first.
        // Upper-casing byte by byte keeps the length.
        ASSERT_EQ(upper.size(), name.size()) << type;
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values other than EOF, and char may be signed.
        for (size_t i = 0; i < name.size(); ++i)
            EXPECT_EQ(upper[i], std::toupper(static_cast<unsigned char>(name[i]))) << type;
    }
}

// Looks each clip up by the exact name given here, so renaming one in the library has to be
// matched in this list.
TEST_F(LocalizationContentTest, ClipTableHoldsTheSoundsOfTheLoopsAndJingles) {
    for (const char* name :
         {"music_city", "music_tribe", "music_circus", "music_future_city", "music_volcano_city",
          "music_decorate", "music_race", "loop_jetpack", "loop_magnet", "jingle_revive",
          "jingle_start_endless", "jingle_start_race", "jingle_unlock", "jingle_chest_open",
          "jingle_chest_show", "tick_score", "ambient_master"}) {
        auto clip = engine::AudioClipLibrary::Find(name);
        // Stops the test before the line below would go through a null clip.
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.0f) << name;
    }
    // More distinct ambient layer clips than the five layers, so every layer finds an unused one.
    int layers = 0;
    // starts_with yields a bool, which adds 1 for a match and 0 otherwise.
    for (const auto& clip : engine::AudioClipLibrary::Load())
        layers += clip->name().starts_with("ambient_layer_");
    EXPECT_GE(layers, 6);
}

}  // namespace
