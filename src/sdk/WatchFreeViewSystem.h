#pragma once

#include <map>
#include <string>

#include "engine/lang/DateTime.h"

/// The cooldowns of the free videos, one next-free time (UTC) per kind: 0 the bubble and its popup,
/// 1 the restore-purchase coin box, 2 unused. A cooldown is stored in the profile's key-value store
/// and read back at the next start, so a restart does not end it early.
class WatchFreeViewSystem {
public:
    /// The cooldown after a free video.
    static constexpr double kCooldownSeconds = 120.0;

    /// The single instance, made on first use (reading the stored cooldowns).
    static WatchFreeViewSystem& Instance();

    /// Starts kind `id`'s cooldown: now (UTC) plus 120 seconds, also stored.
    void SetFreeTime(int id);
    /// Whether kind `id`'s cooldown is over.
    bool IsCoolingDownOver(int id) const;
    /// The time left of kind `id`'s cooldown as "mm:ss".
    std::string GetCoolingDownTime(int id) const;
    /// The settings key of kind `id` ("" for an unknown kind).
    static std::string KeyOf(int id);

private:
    WatchFreeViewSystem();
    engine::DateTime NextFree(int id) const;

    std::map<int, engine::DateTime> nextFree_;
};
