/*
 * Converts the schedule to and from text through Reward's table functions.
 */
#include "meta/DailyLandingAwards.h"

bool DailyLandingAwards::TryParse(std::string_view json, std::optional<DailyLandingAwards>& reward) {
    reward.reset();
    // The rows go into a local table, so a failure midway leaves no partial result.
    DailyLandingAwards table;
    if (!Reward::ParseTable(json, table.rewards, "DailyLandingAwards row")) return false;
    reward = std::move(table);
    return true;
}

std::string DailyLandingAwards::ToJson() const {
    return Reward::TableToJson(rewards);
}
