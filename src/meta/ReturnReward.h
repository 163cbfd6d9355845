#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/Reward.h"

/// The gift for a returning player: one row per reward cell of its popup, in cell order.
class ReturnReward {
public:
    /// The rows in order.
    std::vector<Reward> rewards;

    /// Parses the table text; on any failure `returnReward` is empty and the result false.
    static bool TryParse(std::string_view json, std::optional<ReturnReward>& returnReward);
    /// The table text.
    std::string ToJson() const;
};
