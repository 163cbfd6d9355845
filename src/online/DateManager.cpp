/*
 * Turns server stamps in UTC seconds into week names, week numbers and countdowns. The functions
 * that take a stamp convert it to a DateTime first, and the week arithmetic counts weekdays from
 * Sunday as 0. The last two functions start from engine::Clock instead of a server stamp.
 */
#include "online/DateManager.h"

#include "core/text/Localization.h"
#include "core/util/RealTimeTracker.h"
#include "engine/core/Clock.h"
#include "engine/lang/Format.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;

int Weekday(DateTime date) {
    return static_cast<int>(date.DayOfWeek());
}

// The division drops a started second.
int64_t WholeSeconds(TimeSpan span) {
    return span.Ticks() / kTicksPerSecond;
}

}  // namespace

DateTime DateManager::TranslateServeTimeStampToDateTime(int64_t timeStamp) {
    return DateTime::FromUnixSeconds(timeStamp);
}

int64_t DateManager::TranslateDateTimeToTimeStamp(DateTime time) {
    return WholeSeconds(time - DateTime(1970, 1, 1, engine::DateTimeKind::Utc));
}

double DateManager::CalcDeltaTime(int64_t timeStamp) {
    const DateTime moment = TranslateServeTimeStampToDateTime(timeStamp);
    return (moment.Date().AddDays(1) - moment).TotalSeconds();
}

std::string DateManager::CalcWeekRankString(int64_t timeStamp) {
    const DateTime moment = TranslateServeTimeStampToDateTime(timeStamp);
    const int year = moment.Year();
    const DateTime yearEnd(year, 12, 31, engine::DateTimeKind::Utc);
    // The span is truncated, so a time of day on the moment shortens it: the server keys its boards by
    // this same rule, which is why it stays as it is.
    const int days = (yearEnd - moment).Days();
    // Example: 31 December 2024 is a Tuesday (2). On Monday the 30th at 00:00 one day is left, and
    // 1 < 2 gives "202501"; on Sunday the 29th at 00:00 two are left, so the name is "202452".
    if (days < Weekday(yearEnd)) return std::to_string(year + 1) + "01";
    const int week = CalcWeekOfYear(moment, false);
    return std::to_string(year) + (week < 10 ? "0" : "") + std::to_string(week);
}

// Adds the days of the first week that fall before 1 January, then rounds up to whole weeks. For 7
// January 2024, with 1 January a Monday, nothing is added and (7 + 6) / 7 is 1; counted from
// Sunday one day is added and (8 + 6) / 7 is 2.
int DateManager::CalcWeekOfYear(DateTime date, bool fremdness) {
    const int first = Weekday(DateTime(date.Year(), 1, 1));
    const int n = date.DayOfYear() + (fremdness ? first : (first + 6) % 7);
    return (n + 6) / 7;
}

TimeSpan DateManager::CalcRemainTimeToWeekend(DateTime date, bool fremdness) {
    const int weekStart = fremdness ? 0 : 1;
    // Adding 7 keeps the remainder from going negative: on a Wednesday (3), with weeks from
    // Monday, (1 - 3 + 7) % 7 is 5 days.
    int ahead = (weekStart - Weekday(date) + 7) % 7;
    if (ahead == 0) ahead = 7;
    return date.Date().AddDays(ahead) - date;
}

TimeSpan DateManager::CalcRemainTimeToWeekend(int64_t ticks, float time) {
    const DateTime moment = TranslateServeTimeStampToDateTime(ticks).AddSeconds(
        static_cast<double>(RealTimeTracker::time() - time));
    // Weeks from Monday, as in CalcWeekRankString, so the countdown and the week's name use the
    // same week start.
    return CalcRemainTimeToWeekend(moment, false);
}

std::string DateManager::TopRunRemainTimeToString(int64_t ticks, float time) {
    // No server time yet: nothing to count down to.
    if (ticks < 0) return {};
    const TimeSpan span = CalcRemainTimeToWeekend(ticks, time);
    if (span.Days() < 0 || span.Hours() < 0 || span.Minutes() < 0 || span.Seconds() < 0) return {};
    // Whole days are folded into the hours: 2 days and 3 hours show as 51.
    return engine::Format("{0}:{1:D2}:{2:D2} {3}", span.Days() * 24 + span.Hours(), span.Minutes(),
                          span.Seconds(), Localization::Get("Left"));
}

int64_t DateManager::TheDayAfterTomorrow() {
    const DateTime now = engine::Clock::UtcNow();
    return WholeSeconds(now.Date().AddDays(2) - now);
}

int64_t DateManager::NextSaturday() {
    const DateTime now = engine::Clock::UtcNow();
    const int weekday = Weekday(now);
    // Sunday (0) gives 6 days and Friday (5) gives 1.
    int ahead = 6 - weekday;
    if (weekday == 6) ahead = now.Hour() > 11 ? 7 : 0;
    const DateTime target = now.Date().AddDays(ahead).AddHours(12).AddMinutes(30);
    return WholeSeconds(target - now);
}
