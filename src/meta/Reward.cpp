/*
 * Reads and writes rewards as JSON, singly and as a table under "rewards". Task, too, uses the
 * single-object reader.
 */
#include "meta/Reward.h"

#include <optional>

#include "core/catalogue/JsonFields.h"

Reward& Reward::Parse(const nlohmann::ordered_json& obj, const std::string& where) {
    JsonFields::ReadEnum(obj, "rewardType", rewardType, where);
    JsonFields::ReadInt(obj, "number", number, where);
    return *this;
}

nlohmann::ordered_json Reward::ToJsonObject() const {
    // The kind is written as its number, so five keys become {"rewardType": 1, "number": 5}.
    return {{"rewardType", static_cast<int>(rewardType)}, {"number", number}};
}

bool Reward::ParseTable(std::string_view json, std::vector<Reward>& rows, const std::string& where) {
    std::optional<nlohmann::ordered_json> root = JsonFields::ParseText(json);
    if (!root || !root->is_object()) return false;
    auto it = root->find("rewards");
    if (it == root->end() || !it->is_array()) return false;
    // Rows gather in a local list first, so a bad element halfway leaves the caller's rows
    // untouched. An empty array is valid and empties them.
    std::vector<Reward> read;
    for (const nlohmann::ordered_json& element : *it) {
        if (!element.is_object()) return false;
        // A field missing from the element keeps its default, Coins or 0.
        read.emplace_back().Parse(element, where);
    }
    rows = std::move(read);
    return true;
}

std::string Reward::TableToJson(const std::vector<Reward>& rows) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Reward& row : rows)
        list.push_back(row.ToJsonObject());
    return JsonFields::Dump(nlohmann::ordered_json{{"rewards", list}});
}
