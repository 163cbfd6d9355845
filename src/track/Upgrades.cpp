#include "track/Upgrades.h"

#include <optional>
#include <string>

#include "core/catalogue/JsonFields.h"
#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/lang/Parse.h"

using nlohmann::ordered_json;

bool Upgrades::LoadFile() {
    std::optional<std::string> text = engine::Resources::LoadText("Text/Upgrades");
    if (!text || text->empty()) return false;
    std::optional<ordered_json> root = JsonFields::ParseText(*text);
    if (!root || !root->is_object() || root->empty()) return false;
    upgrades.clear();
    for (const auto& [name, value] : root->items()) {
        int type = 0;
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
    auto it = upgrades.find(type);
    return it == upgrades.end() ? nullptr : &it->second;
}
