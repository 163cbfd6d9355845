#pragma once

#include <string>

/// What is known of a leaderboard user besides the entry itself.
class TopRunInfo {
public:
    std::string playerName = "----";
    std::string facebookName = "----";
    std::string countryCode = "NOTSET";
    /// "yes" marks a subscriber.
    std::string isVip = "no";
    /// The picture's address; empty for none.
    std::string pictureUrl;
};
