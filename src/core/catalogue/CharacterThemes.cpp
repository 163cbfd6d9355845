/*
 * Loads, looks up and saves the table of extra outfits per character. The data is nested text: an
 * object maps each character name to a string holding a JSON array, and each array element is
 * again a string holding one outfit record. LoadFile unpacks those layers and SaveFile packs them
 * the same way. The lookups hand out pointers into the shared static table, so these last only as
 * long as the lists they point into are unchanged.
 */
#include "core/catalogue/CharacterThemes.h"

#include "core/catalogue/JsonFields.h"
#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"

using engine::Debug;
using nlohmann::ordered_json;

namespace {

constexpr const char* kResourcePath = "TExt/Characters/themes";

}  // namespace

bool CharacterThemes::LoadFile() {
    std::optional<std::string> text = engine::Resources::LoadText(kResourcePath);
    std::optional<ordered_json> root;
    if (text && !text->empty()) root = JsonFields::ParseText(*text);
    if (!root || !root->is_object()) {
        Debug::LogError(std::string("The outfit catalogue \"") + kResourcePath +
                        "\" is missing or not a JSON object");
        return false;
    }
    // Filled aside, so an early return below leaves the current table untouched.
    std::map<Characters::CharacterType, std::vector<CharacterTheme>> themes;
    for (const auto& [name, value] : root->items()) {
        Characters::CharacterType type{};
        // A bad character name fails the whole load, whereas a bad outfit list or outfit further
        // down only costs a warning.
        if (!JsonFields::TryGetByName(name, type)) {
            Debug::LogError("Outfit catalogue: \"" + name + "\" is not a member of CharacterType");
            return false;
        }
        if (themes.contains(type)) {
            Debug::LogError("Outfit catalogue: \"" + name + "\" is given twice");
            return false;
        }
        std::vector<CharacterTheme> list;
        std::optional<ordered_json> inner;
        // A value that is not a string leaves this empty and ends in the warning below, with the
        // character given an empty list.
        if (value.is_string()) inner = JsonFields::ParseText(value.get<std::string>());
        if (inner && inner->is_array()) {
            for (const ordered_json& element : *inner) {
                CharacterTheme theme;
                if (element.is_string()) {
                    theme.Parse(element.get<std::string>());
                } else {
                    Debug::LogWarning("Outfit catalogue: an outfit of \"" + name + "\" is not a JSON text");
                }
                // Added even when the element was unusable, because outfits are addressed by
                // position: if the second of three is bad, the third is still found at index 3.
                list.push_back(std::move(theme));
            }
        } else {
            Debug::LogWarning("Outfit catalogue: the outfits of \"" + name +
                              "\" are not an array; none are kept");
        }
        themes.emplace(type, std::move(list));
    }
    characterCustomThemes = std::move(themes);
    return true;
}

std::vector<CharacterTheme>* CharacterThemes::TryGetCustomThemesForChar(Characters::CharacterType character) {
    auto it = characterCustomThemes.find(character);
    return it == characterCustomThemes.end() ? nullptr : &it->second;
}

const CharacterTheme* CharacterThemes::GetThemeForCharacter(Characters::CharacterType character, int index) {
    const std::vector<CharacterTheme>* list = TryGetCustomThemesForChar(character);
    // With two outfits, index 1 gives entry 0, index 2 gives entry 1 and index 3 gives null. Index
    // 0 has no entry, since it stands for the default outfit.
    if (index <= 0 || list == nullptr || index > static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(index - 1)];
}

void CharacterThemes::InitCharacterThemes() {
    // Discards whatever was loaded; the blank lists then replace it in the saved file too.
    characterCustomThemes.clear();
    for (int i = 0; i < Characters::kPlayableCount; ++i) {
        characterCustomThemes[static_cast<Characters::CharacterType>(i)] = std::vector<CharacterTheme>(2);
    }
    SaveFile();
}

void CharacterThemes::SaveFile() {
    ordered_json root = ordered_json::object();
    for (const auto& [type, list] : characterCustomThemes) {
        ordered_json array = ordered_json::array();
        for (const CharacterTheme& theme : list)
            array.push_back(theme.ToJson());
        // The array is dumped to text before it is stored, because LoadFile expects a string here
        // and parses it a second time.
        root[engine::EnumToString(type)] = JsonFields::Dump(array);
    }
    const std::string text = root.empty() ? std::string() : JsonFields::Dump(root);
    // An empty table writes nothing, so an existing file is not overwritten with an empty one.
    if (text.empty()) return;
    const std::string path = engine::Application::dataPath() + "/Resources/Text/Characters/themes.txt";
    if (!engine::FileSystem::WriteAtomic(path, text))
        Debug::LogError("Could not write the outfit catalogue to " + path);
}
