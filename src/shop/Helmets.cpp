/*
 * Builds the helmet catalogue from two text resources and answers lookups against it. Load reads
 * the records first, has Parse fill a Helm from the JSON text held in each entry, then reads the
 * progression order. Both results sit in static containers, so Find and IndexInOrder report misses
 * until Load has run. Load stops at the first unknown name or repeated kind and returns false,
 * with what it had read by then still in the containers.
 */
#include "shop/Helmets.h"

#include <algorithm>

#include "core/catalogue/JsonFields.h"
#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

using engine::Debug;
using nlohmann::ordered_json;

Helmets::Helm& Helmets::Helm::Parse(std::string_view json) {
    const std::string where = "Helmet record";
    std::optional<ordered_json> parsed = JsonFields::ParseText(json);
    // A text that is no JSON object leaves the fields as they were, so a fresh Helm keeps its
    // defaults and Load still stores it.
    if (!parsed || !parsed->is_object()) {
        Debug::LogWarning(where + " is not a JSON object; it stays empty");
        return *this;
    }
    const ordered_json& obj = *parsed;
    JsonFields::ReadString(obj, "s_name", s_name, where);
    JsonFields::ReadString(obj, "helmModelName", helmModelName, where);
    JsonFields::ReadString(obj, "icon", icon, where);
    JsonFields::ReadInt(obj, "price", price, where);
    JsonFields::ReadInt(obj, "blockNum", blockNum, where);
    JsonFields::ReadEnum(obj, "unlockType", unlockType, where);
    JsonFields::ReadFloat(obj, "speed", speed, where);
    // The list is replaced only when the key holds an array; otherwise it stays as it was.
    auto it = obj.find("skills");
    if (it != obj.end() && it->is_array()) {
        skills.clear();
        for (const ordered_json& element : *it) {
            // ReadEnum takes an object and a key, so a bare array element is wrapped first: "x"
            // becomes {"skill": "x"}.
            ordered_json holder = {{"skill", element}};
            PropType skill = PropType::_notset;
            JsonFields::ReadEnum(holder, "skill", skill, where);
            // _notset is the value set before the read, so an element that yields no power-up is
            // dropped instead of stored.
            if (skill != PropType::_notset) skills.push_back(skill);
        }
    }
    JsonFields::ReadBool(obj, "KickedInFly", KickedInFly, where);
    JsonFields::ReadInt(obj, "additionForCoin", additionForCoin, where);
    JsonFields::ReadInt(obj, "additionForScore", additionForScore, where);
    JsonFields::ReadFloat(obj, "duration", duration, where);
    JsonFields::ReadString(obj, "s_skillDescribe", s_skillDescribe, where);
    return *this;
}

bool Helmets::Load() {
    helmData.clear();
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text || text->empty()) return false;
    std::optional<ordered_json> root = JsonFields::ParseText(*text);
    if (!root || !root->is_object() || root->empty()) return false;
    for (const auto& [name, value] : root->items()) {
        HelmType type{};
        if (!JsonFields::TryGetByName(name, type)) {
            Debug::LogError(name + " is not a membor of HelmType!");
            return false;
        }
        Helm helm;
        // The value is itself JSON text inside a string, hence a second parse. A value of another
        // kind gives a record of defaults.
        if (value.is_string()) helm.Parse(value.get<std::string>());
        // Checked before emplace, which would silently keep the earlier record.
        if (helmData.contains(type)) {
            Debug::LogError(name + " has exist!");
            return false;
        }
        helmData.emplace(type, std::move(helm));
    }
    helmOrder.clear();
    std::optional<std::string> orderText = engine::Resources::LoadText(std::string(path) + "Order");
    if (!orderText || orderText->empty()) return false;
    std::optional<ordered_json> order = JsonFields::ParseText(*orderText);
    if (!order || !order->is_array() || order->empty()) return false;
    for (const ordered_json& element : *order) {
        // A non-string element is turned into its JSON text, so the lookup and the error line can
        // treat it like a name.
        const std::string name = element.is_string() ? element.get<std::string>() : JsonFields::Dump(element);
        HelmType type{};
        if (!JsonFields::TryGetByName(name, type)) {
            Debug::LogError(name + " is not a membor of HelmType!");
            return false;
        }
        // A kind may stand in the order once, which gives IndexInOrder a single answer. The order
        // is not compared with helmData, so an ordered kind can still lack a record.
        if (std::find(helmOrder.begin(), helmOrder.end(), type) != helmOrder.end()) {
            Debug::LogError(name + " has exist!");
            return false;
        }
        helmOrder.push_back(type);
    }
    return true;
}

bool Helmets::Helm::With(PropType propType) const {
    return std::find(skills.begin(), skills.end(), propType) != skills.end();
}

// Two pairs are swapped: monster (2) gives 3 and snowhelm (3) gives 2, miami (4) gives 5 and
// bouncer (5) gives 4. The other kinds give their enum value, so no two share a number.
int Helmets::GetIdByHelmType(HelmType type) {
    // The first helmets were numbered in the order they were designed, not by their type values.
    switch (type) {
        case HelmType::notset:
            return 0;
        case HelmType::normal:
            return 1;
        case HelmType::monster:
            return 3;
        case HelmType::snowhelm:
            return 2;
        case HelmType::miami:
            return 5;
        case HelmType::bouncer:
            return 4;
        case HelmType::rome:
            return 6;
        default:
            return static_cast<int>(type);
    }
}

// The pointer leads into helmData and is valid until the next Load clears the map.
const Helmets::Helm* Helmets::Find(HelmType type) {
    auto it = helmData.find(type);
    return it == helmData.end() ? nullptr : &it->second;
}

int Helmets::IndexInOrder(HelmType type) {
    auto it = std::find(helmOrder.begin(), helmOrder.end(), type);
    return it == helmOrder.end() ? -1 : static_cast<int>(it - helmOrder.begin());
}
