#pragma once

#include "engine/lang/DateTime.h"
#include "engine/lang/TimeSpan.h"

namespace engine {

/// The wall clock. By default it reads the system time; tests (and tools) fix it to a chosen instant
/// and move it by hand. The time-zone offset is a setting, so day rules can be tested in any zone.
class Clock {
public:
    /// The current time in UTC (kind Utc).
    static DateTime UtcNow();
    /// The current local time: UTC plus the time-zone offset (kind Local).
    static DateTime Now();
    /// Today's local date at midnight (kind Local).
    static DateTime Today() { return Now().Date(); }
    /// Minutes east of UTC.
    static int TimeZoneOffsetMinutes();
    static void SetTimeZoneOffsetMinutes(int minutes);
    /// Freezes the clock at `utc` (its kind is taken as UTC).
    static void SetFixedUtc(const DateTime& utc);
    /// Moves a fixed clock forward (or back with a negative span).
    static void Advance(const TimeSpan& span);
    /// Whether the clock is fixed.
    static bool IsFixed();
    /// Returns to the system clock and the system's time-zone offset.
    static void UseSystemClock();
};

}  // namespace engine
