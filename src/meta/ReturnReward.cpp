/*
 * Converts the gift table to and from JSON by handing the rows to Reward; the output is filled
 * only after every row parsed.
 */
#include "meta/ReturnReward.h"

bool ReturnReward::TryParse(std::string_view json, std::optional<ReturnReward>& returnReward) {
    returnReward.reset();
    ReturnReward table;
    if (!Reward::ParseTable(json, table.rewards, "ReturnReward row")) return false;
    returnReward = std::move(table);
    return true;
}

std::string ReturnReward::ToJson() const {
    return Reward::TableToJson(rewards);
}
