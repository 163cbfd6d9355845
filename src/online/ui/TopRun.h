#pragma once

#include <string>

/// One weekly leaderboard entry: a user, their best score of the week and their rank.
class TopRun {
public:
    /// The user id; for the built-in targets, their (localised) name.
    std::string userId;
    int highestScore = 0;
    int rank = -1;
};
