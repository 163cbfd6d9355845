#include "meta/UpdateReward.h"

bool UpdateReward::TryParse(std::string_view json, std::optional<UpdateReward>& reward) {
    reward.reset();
    UpdateReward table;
    if (!Reward::ParseTable(json, table.rewards, "UpdateReward row")) return false;
    reward = std::move(table);
    return true;
}

std::string UpdateReward::ToJson() const {
    return Reward::TableToJson(rewards);
}
