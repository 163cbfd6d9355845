#pragma once

#include <cstdint>
#include <string>

/// One entry of a weekly leaderboard: a user, their best score this week and their place.
class TopRun {
public:
    TopRun() = default;
    explicit TopRun(std::string userId) : userId(std::move(userId)) {}

    std::string userId;
    int32_t highestScore = 0;
    /// The place from 1; -1 while unknown.
    int32_t rank = -1;
};
