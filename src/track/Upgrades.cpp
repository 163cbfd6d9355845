/*
 * Holds the static catalogue and moves it to and from a JSON object whose keys are whole numbers
 * and whose values are themselves JSON texts, so each record is encoded twice. LoadFile unwraps
 * the outer object and gives each inner text to Upgrade::Parse; Save does the reverse through
 * ToJson.
 */
#include "track/Upgrades.h"

#include <optional>
#include <string>

#include "core/catalogue/JsonFields.h"
#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "engine/lang/Parse.h"

using nlohmann::ordered_json;

bool Upgrades::LoadFile() {
    std::optional<std::string> text = engine::Resources::LoadText("Text/Upgrades");
    if (!text || text->empty()) return false;
    std::optional<ordered_json> root = JsonFields::ParseText(*text);
    if (!root || !root->is_object() || root->empty()) return false;
    // Cleared only after the root has proved to be a non-empty object, so an earlier failure
    // leaves the previous catalogue in place.
    upgrades.clear();
    for (const auto& [name, value] : root->items()) {
        int type = 0;
        // A key that is not a whole number is passed over without a message and does not fail the
        // load.
        if (!engine::TryParseInt(name, type)) continue;
        if (!value.is_string()) {
            engine::Debug::LogError("Upgrade record \"" + name + "\" is not a text; the upgrades stop here");
            return false;
        }
        Upgrade upgrade;
        upgrade.Parse(value.get<std::string>());
        upgrades[type] = std::move(upgrade);
    }
    return true;
}

const Upgrade* Upgrades::Find(int type) {
    // Uses find, as operator[] would insert a blank record for an unknown kind. The pointer leads
    // into the map, so it dangles once LoadFile or Init clears it.
    auto it = upgrades.find(type);
    return it == upgrades.end() ? nullptr : &it->second;
}

bool Upgrades::Save() {
    // Made an object explicitly, so that an empty catalogue is written as {} and not as null.
    ordered_json root = ordered_json::object();
    for (const auto& [type, upgrade] : upgrades)
        root[std::to_string(type)] = upgrade.ToJson();
    const std::string folder = engine::Application::dataPath() + "/Resources/Text";
    const std::string path = folder + "/Upgrades.txt";
    if (!engine::FileSystem::CreateDirectories(folder) ||
        !engine::FileSystem::WriteAtomic(path, root.dump(1))) {
        engine::Debug::LogError("Upgrades could not be saved to " + path);
        return false;
    }
    return true;
}

void Upgrades::Init() {
    upgrades.clear();
    for (int type = 0; type <= 9; ++type) {
        Upgrade blank;
        blank.numberOfTiers = 1;
        blank.durations = {0.0f, 0.0f};
        blank.pricesLadder = std::vector<int>{0};
        blank.priceTypes = {0};
        upgrades[type] = std::move(blank);
    }
    Save();
}
