/*
 * Keeps the character catalogue: a table of records by type and a separate list that remembers
 * their order. LoadFile parses an object whose values are themselves JSON texts, one per
 * character, and Model::Parse reads each of them; SaveFile writes the same shape back through
 * Model::ToJson. Both tables are static and must change together, as loading and initialising do.
 * Names and descriptions are stored as localisation keys and resolved when asked for.
 */
#include "core/catalogue/Characters.h"

#include "core/catalogue/JsonFields.h"
#include "core/text/Localization.h"
#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"

using engine::Debug;
using nlohmann::ordered_json;

namespace {

constexpr const char* kResourcePath = "Text/Characters/data";

// Members the object lacks keep the defaults of a new attribute.
Characters::CharacterAttribute ParseAttribute(const ordered_json& obj, const std::string& where) {
    Characters::CharacterAttribute attribute;
    JsonFields::ReadEnum(obj, "type", attribute.type, where);
    JsonFields::ReadInt(obj, "min", attribute.min, where);
    JsonFields::ReadInt(obj, "max", attribute.max, where);
    JsonFields::ReadString(obj, "s_decription", attribute.s_decription, where);
    JsonFields::ReadString(obj, "icon", attribute.icon, where);
    JsonFields::ReadString(obj, "iconInBtnIcon", attribute.iconInBtnIcon, where);
    return attribute;
}

}  // namespace

// Updates the record in place and returns it: absent members keep their values, and text that is
// not a JSON object changes nothing beyond logging a warning.
Characters::Model& Characters::Model::Parse(std::string_view json) {
    const std::string where = "Character record";
    std::optional<ordered_json> parsed = JsonFields::ParseText(json);
    if (!parsed || !parsed->is_object()) {
        Debug::LogWarning(where + " is not a JSON object; it stays empty");
        return *this;
    }
    const ordered_json& obj = *parsed;
    JsonFields::ReadString(obj, "s_name", s_name, where);
    JsonFields::ReadString(obj, "modelName", modelName, where);
    JsonFields::ReadInt(obj, "Price", Price, where);
    JsonFields::ReadEnum(obj, "unlockType", unlockType, where);
    JsonFields::ReadInt(obj, "freeReviveCount", freeReviveCount, where);
    JsonFields::ReadBool(obj, "girl", girl, where);
    auto it = obj.find("attributes");
    if (it != obj.end() && !it->is_null()) {
        if (!it->is_array()) {
            Debug::LogWarning(where + ": member \"attributes\" is not an array; it is ignored");
        } else {
            // The list is replaced, not extended, but only once an array is known to be there; a
            // missing or null member keeps the old attributes.
            attributes.clear();
            for (const ordered_json& element : *it) {
                if (element.is_object()) {
                    attributes.push_back(ParseAttribute(element, where + " attribute"));
                } else {
                    Debug::LogWarning(where + ": an attribute is not an object; it is made empty");
                    // An empty attribute holds the place of the bad one, so those after it keep
                    // their positions in the list.
                    attributes.emplace_back();
                }
            }
        }
    }
    return *this;
}

std::string Characters::Model::ToJson() const {
    ordered_json obj;
    obj["s_name"] = s_name;
    obj["modelName"] = modelName;
    obj["Price"] = Price;
    // Enums are written as their numeric values, here and in the attributes, so renumbering an
    // enum changes the meaning of saved records.
    obj["unlockType"] = static_cast<int>(unlockType);
    obj["freeReviveCount"] = freeReviveCount;
    obj["girl"] = girl;
    ordered_json list = ordered_json::array();
    for (const CharacterAttribute& a : attributes) {
        // One object per attribute, under the same member names that ParseAttribute reads.
        list.push_back({{"type", static_cast<int>(a.type)},
                        {"min", a.min},
                        {"max", a.max},
                        {"s_decription", a.s_decription},
                        {"icon", a.icon},
                        {"iconInBtnIcon", a.iconInBtnIcon}});
    }
    obj["attributes"] = std::move(list);
    return JsonFields::Dump(obj);
}

bool Characters::LoadFile() {
    std::optional<std::string> text = engine::Resources::LoadText(kResourcePath);
    if (!text || text->empty()) {
        Debug::LogError(std::string("The character catalogue \"") + kResourcePath + "\" is missing or empty");
        return false;
    }
    std::optional<ordered_json> root = JsonFields::ParseText(*text);
    // An empty object is refused as well, so a successful load has at least one character.
    if (!root || !root->is_object() || root->empty()) {
        Debug::LogError(std::string("The character catalogue \"") + kResourcePath +
                        "\" is not a JSON object");
        return false;
    }
    // Built aside and taken only when whole, so a bad file never leaves half a catalogue behind.
    std::map<CharacterType, Model> data;
    // The map sorts by enum value and loses the file's order, so that order is kept here;
    // ordered_json yields the members as they stand in the text.
    std::vector<CharacterType> order;
    for (const auto& [name, value] : root->items()) {
        CharacterType type{};
        if (!JsonFields::TryGetByName(name, type)) {
            Debug::LogError("Character catalogue: \"" + name + "\" is not a member of CharacterType");
            return false;
        }
        if (data.contains(type)) {
            Debug::LogError("Character catalogue: \"" + name + "\" is given twice");
            return false;
        }
        // A record that is not a string fails the load, but a string whose content does not parse
        // only warns in Model::Parse and the character is added with an empty record.
        if (!value.is_string()) {
            Debug::LogError("Character catalogue: the record of \"" + name + "\" is not a JSON text");
            return false;
        }
        Model model;
        model.Parse(value.get<std::string>());
        data.emplace(type, std::move(model));
        order.push_back(type);
    }
    // Both tables are replaced only after every record has been accepted. Pointers obtained from
    // Find before this refer to the old records and must not be used afterwards.
    characterData = std::move(data);
    characterOrder = std::move(order);
    return true;
}

// Maps a type to its numeric id by ordered checks: the first range, then individually named types,
// then a second shifted range, and finally the value itself. The order matters, because a named
// type must be caught before the later range would shift it.
int Characters::GetIdByCharType(CharacterType type) {
    const int n = static_cast<int>(type);
    // Shifted by one, so 0 gives 1 and 16 gives 17; this leaves id 0 for none.
    if (n >= 0 && n <= 16) return n + 1;
    switch (type) {
        case CharacterType::frog:
            return 21;
        case CharacterType::mecha:
            return 20;
        case CharacterType::elephant:
            return 19;
        case CharacterType::astronaut:
            return 18;
        case CharacterType::PupEgg:
            return 26;
        case CharacterType::PinkBunny:
            return 27;
        case CharacterType::none:
            return 0;
        default:
            break;
    }
    // Reached only by types not named above: such a type with value 23 gives 24.
    if (n >= 21 && n <= 26) return n + 1;
    // Anything else keeps its value, so 30 stays 30.
    return n;
}

// Replaces the loaded catalogue with blank records for the types from 0 up to kPlayableCount, not
// including it, and writes them out. Each record gets four attributes in the fixed order CM, DM,
// DC, FP with only their type set.
void Characters::InitCharacterData() {
    characterData.clear();
    characterOrder.clear();
    for (int i = 0; i < kPlayableCount; ++i) {
        Model model;
        for (AttributeType t : {AttributeType::CM, AttributeType::DM, AttributeType::DC, AttributeType::FP}) {
            CharacterAttribute attribute;
            attribute.type = t;
            model.attributes.push_back(attribute);
        }
        characterData.emplace(static_cast<CharacterType>(i), std::move(model));
        // Order is filled with the same types as the table, so the saved file runs in enum order.
        characterOrder.push_back(static_cast<CharacterType>(i));
    }
    SaveFile();
}

bool Characters::SaveFile() {
    // Refuses to write an empty table, which LoadFile would reject, or one that holds a record for
    // none; the file is then left alone.
    if (characterData.empty() || characterData.contains(CharacterType::none)) return false;
    ordered_json root = ordered_json::object();
    // File order is the shop order, so the records go out in that order; any record the order misses follows.
    for (CharacterType type : characterOrder) {
        auto it = characterData.find(type);
        // A type listed in the order without a record is skipped, and one listed twice still
        // yields a single member.
        if (it != characterData.end()) root[engine::EnumToString(type)] = it->second.ToJson();
    }
    for (const auto& [type, model] : characterData) {
        const std::string name = engine::EnumToString(type);
        // Records missing from the order are appended in enum order, as the map iterates; the
        // check keeps those already written from being handled again.
        if (!root.contains(name)) root[name] = model.ToJson();
    }
    const std::string path = engine::Application::dataPath() + "/Resources/Text/Characters/data.txt";
    if (!engine::FileSystem::WriteAtomic(path, JsonFields::Dump(root))) {
        Debug::LogError("Could not write the character catalogue to " + path);
        return false;
    }
    return true;
}

// Gives null for a type without a record. The pointer leads into the static table, so it lasts
// until that table is loaded or initialised again.
const Characters::Model* Characters::Find(CharacterType type) {
    auto it = characterData.find(type);
    return it == characterData.end() ? nullptr : &it->second;
}

std::string Characters::CharacterAttribute::Decription() const {
    // Resolved on every call, so the result follows what Localization returns at that moment.
    return Localization::Get(s_decription);
}

std::string Characters::Model::Name() const {
    return Localization::Get(s_name);
}
