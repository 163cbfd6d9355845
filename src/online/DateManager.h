#pragma once

#include <cstdint>
#include <string>

#include "engine/lang/DateTime.h"
#include "engine/lang/TimeSpan.h"

/// The calendar arithmetic of the online services: server time stamps, the week string that names a
/// leaderboard week, and the countdown to the week's end. Everything is in UTC.
class DateManager {
public:
    /// 1970-01-01 00:00:00 UTC plus `timeStamp` seconds.
    static engine::DateTime TranslateServeTimeStampToDateTime(int64_t timeStamp);
    /// Whole seconds from 1970-01-01 00:00:00 to `time`.
    static int64_t TranslateDateTimeToTimeStamp(engine::DateTime time);
    /// Seconds from the moment to 00:00 of the next day (86400 at midnight).
    static double CalcDeltaTime(int64_t timeStamp);
    /// The year and two-digit week number of the Monday-to-Sunday week holding the moment; from the
    /// first second after midnight of the Sunday before the new year's week it is the next year's "01".
    static std::string CalcWeekRankString(int64_t timeStamp);
    /// The week number of `date` in its year (weeks from Monday, or from Sunday with `fremdness`);
    /// week 1 holds 1 January.
    static int CalcWeekOfYear(engine::DateTime date, bool fremdness);
    /// The span from `date` to 00:00 of the day the next week starts (never zero).
    static engine::TimeSpan CalcRemainTimeToWeekend(engine::DateTime date, bool fremdness);
    /// The same span for the server moment: `ticks` seconds plus the real time since the stamp `time`.
    static engine::TimeSpan CalcRemainTimeToWeekend(int64_t ticks, float time);
    /// "hours:mm:ss " + the text of "Left" to the end of the leaderboard week; empty while no server
    /// time is known.
    static std::string TopRunRemainTimeToString(int64_t ticks, float time);
    /// Whole seconds from now to 00:00 UTC two days ahead.
    static int64_t TheDayAfterTomorrow();
    /// Whole seconds from now to the next Saturday 12:30 UTC.
    static int64_t NextSaturday();
};
