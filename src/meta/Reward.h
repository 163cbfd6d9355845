#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "meta/RewardType.h"

/// One reward: a kind and an amount. Rows of the reward tables are rewards that live as long as their
/// tables; granting a row reads it and never changes it.
class Reward {
public:
    /// What is given.
    RewardType rewardType = RewardType::Coins;
    /// How much.
    int number = 0;

    /// A reward of that kind and amount.
    Reward() = default;
    /// A reward of that kind and amount.
    Reward(RewardType type, int amount) : rewardType(type), number(amount) {}

    /// Overwrites the members present in a reward object ({"rewardType": n, "number": n}); returns it.
    Reward& Parse(const nlohmann::ordered_json& obj, const std::string& where);
    /// The reward object.
    nlohmann::ordered_json ToJsonObject() const;

    /// Reads the reward-table text {"rewards": [reward objects]}; false when it is not of that shape.
    static bool ParseTable(std::string_view json, std::vector<Reward>& rows, const std::string& where);
    /// The reward-table text of the rows.
    static std::string TableToJson(const std::vector<Reward>& rows);
};
