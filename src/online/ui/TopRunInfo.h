#pragma once

#include <string>

/// What is known of a leaderboard entry's user: names, country, subscription and picture.
class TopRunInfo {
public:
    std::string playerName = "----";
    std::string facebookName = "----";
    std::string countryCode = "NOTSET";
    /// "yes" marks a subscriber.
    std::string isVip = "no";
    std::string pictureUrl;
};
