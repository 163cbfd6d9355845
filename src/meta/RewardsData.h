#pragma once

#include <optional>

#include "meta/DailyLandingAwards.h"
#include "meta/ReturnReward.h"
#include "meta/UpdateReward.h"

/// The three fixed reward tables, each read from its text resource and empty until then.
class RewardsData {
public:
    /// The update gift, from "Text/Reward/UpdateRewards".
    static inline std::optional<UpdateReward> updateReward;
    /// The daily-login schedule, from "Text/Reward/DailyLandingAwards".
    static inline std::optional<DailyLandingAwards> dailyLandingAwards;
    /// The returning-player gift, from "Text/Reward/ReturnReward".
    static inline std::optional<ReturnReward> returnReward;

    /// Loads the daily-login table; false when the resource is missing or empty (the table stays) or
    /// does not parse (the table becomes empty).
    static bool LoadDailyLandingAwards();
    /// Loads the returning-player table, by the same rules.
    static bool LoadReturnReward();
    /// Loads the update table, by the same rules.
    static bool LoadUpdateReward();
};
