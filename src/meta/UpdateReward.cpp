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

bool UpdateReward::PairAt(int index, int& first, int& second) const {
    const int n = static_cast<int>(rewards.size());
    if (n == 0) return false;
    // A damaged profile can hold a negative index: it still names a row of the ring.
    first = ((index % n) + n) % n;
    second = (first + 1) % n;
    return true;
}
