#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/Reward.h"

/// The gift for installing an update: a ring of rows of which each update grants two in a row.
class UpdateReward {
public:
    /// The rows in order.
    std::vector<Reward> rewards;

    /// Parses the table text; on any failure `reward` is empty and the result false.
    static bool TryParse(std::string_view json, std::optional<UpdateReward>& reward);
    /// The table text.
    std::string ToJson() const;
    /// The positions of the pair an update grants at the profile's `index`: the row at `index` mod n and
    /// the one after it, round the ring. False for an empty table.
    bool PairAt(int index, int& first, int& second) const;
};
