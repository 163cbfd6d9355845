/*
 * Reads one task from JSON over its present values, leaving the nested reward to Reward::Parse.
 */
#include "meta/Task.h"

#include <optional>

#include "core/catalogue/JsonFields.h"

bool Task::Parse(std::string_view json) {
    std::optional<nlohmann::ordered_json> parsed = JsonFields::ParseText(json);
    if (!parsed || !parsed->is_object()) return false;
    const char* where = "Task record";
    JsonFields::ReadEnum(*parsed, "type", type, where);
    JsonFields::ReadInt(*parsed, "aim", aim, where);
    auto it = parsed->find("reward");
    // A missing reward, or one that is not an object, is skipped without failing the parse, and
    // the earlier reward stays.
    if (it != parsed->end() && it->is_object()) reward.Parse(*it, "Task reward");
    JsonFields::ReadString(*parsed, "icon", icon, where);
    return true;
}
