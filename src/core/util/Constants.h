#pragma once

/// Values shared with the online services.
struct Constants {
    /// The first leaderboard week.
    static constexpr const char* StartWeekString = "2419_201917_week";
    /// The weekly ranking's tag.
    static constexpr const char* serverWeekRankTag = "allrank";
    /// The subscribers' ranking's tag.
    static constexpr const char* serverVIPRankTag = "viprank";
    /// The game's product id.
    static constexpr const char* pid = "2419";
    /// Entries of the global top list.
    static constexpr int topIndex_global = 100;
    /// Entries of the subscribers' top list.
    static constexpr int topIndex_vip = 50;
    /// The server key of the subscription state.
    static constexpr const char* subscriptionKey = "subscription";
    /// The server key of the player level.
    static constexpr const char* playerLevelKey = "playerLevel";
    /// The server key of the player name.
    static constexpr const char* playerNameKey = "playerName";
    /// The server key of the Facebook id.
    static constexpr const char* facebookIDKey = "facebookID";
    /// The server key of the country code.
    static constexpr const char* countryCodeKey = "countryCode";
    /// The ranking information's name.
    static constexpr const char* rankInfo = "AURun";
    /// The picture address key.
    static constexpr const char* pictureUrlKey = "pictureUrl";
    /// Seconds between ranking pulls.
    static constexpr int pullInterval = 120;
    /// Seconds a pull may take.
    static constexpr int pullingDuration = 10;
    /// The format of a time-based ranking tag.
    static constexpr const char* rankTagForamt = "time{0}";
};
