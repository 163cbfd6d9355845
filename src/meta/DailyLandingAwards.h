#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/Reward.h"

/// The daily-login schedule: row k is the reward of streak day k + 1; the last row stands for the final
/// day, whose prize is a gold chest instead.
class DailyLandingAwards {
public:
    /// The rows in order.
    std::vector<Reward> rewards;

    /// Parses the table text; on any failure `reward` is empty and the result false.
    static bool TryParse(std::string_view json, std::optional<DailyLandingAwards>& reward);
    /// The table text.
    std::string ToJson() const;
};
