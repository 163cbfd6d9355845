#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/lang/EnumTable.h"
#include "engine/lang/TimeSpan.h"

namespace engine {

/// Whether a date and time is universal time, local time, or not said.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// Day of the week, numbered from Sunday as the original runtime does.
enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

/// Names of the date kinds.
template <>
struct EnumTable<DateTimeKind> {
    /// Kind names.
    static constexpr std::pair<DateTimeKind, const char*> entries[] = {
        {DateTimeKind::Unspecified, "Unspecified"},
        {DateTimeKind::Utc, "Utc"},
        {DateTimeKind::Local, "Local"}};
};

/// Names of the week days.
template <>
struct EnumTable<DayOfWeek> {
    /// Day names.
    static constexpr std::pair<DayOfWeek, const char*> entries[] = {
        {DayOfWeek::Sunday, "Sunday"},     {DayOfWeek::Monday, "Monday"},
        {DayOfWeek::Tuesday, "Tuesday"},   {DayOfWeek::Wednesday, "Wednesday"},
        {DayOfWeek::Thursday, "Thursday"}, {DayOfWeek::Friday, "Friday"},
        {DayOfWeek::Saturday, "Saturday"}};
};

/// A date and time: ticks of 100 ns since 0001-01-01 00:00:00 (proleptic Gregorian) plus a kind.
/// Invalid input never throws: constructors give MinValue and arithmetic clamps, both with a log line.
class DateTime {
public:
    /// MinValue, 0001-01-01 00:00:00, unspecified kind.
    constexpr DateTime() = default;
    /// A date from ticks (0 .. MaxValue().Ticks()); out of range gives MinValue and logs.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Midnight of a date; an invalid date gives MinValue and logs.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    /// A date and time of day; invalid components give MinValue and log.
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    /// A date and time of day with milliseconds; invalid components give MinValue and log.
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// 0001-01-01 00:00:00.
    static constexpr DateTime MinValue() { return DateTime(); }
    /// 9999-12-31 23:59:59.9999999.
    static constexpr DateTime MaxValue() {
        return DateTime(Raw{}, 3'155'378'975'999'999'999, DateTimeKind::Unspecified);
    }
    /// Days in a month (28-31); an invalid year or month logs and gives 0.
    static int DaysInMonth(int year, int month);
    /// Whether a year (1-9999) is a Gregorian leap year; out of range logs and gives false.
    static bool IsLeapYear(int year);
    /// The same ticks with another kind.
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    /// Ticks since 0001-01-01.
    constexpr int64_t Ticks() const { return ticks_; }
    /// The kind.
    constexpr DateTimeKind Kind() const { return kind_; }
    /// Year, 1-9999.
    int Year() const;
    /// Month, 1-12.
    int Month() const;
    /// Day of the month, 1-31.
    int Day() const;
    /// Hour, 0-23.
    int Hour() const;
    /// Minute, 0-59.
    int Minute() const;
    /// Second, 0-59.
    int Second() const;
    /// Millisecond, 0-999.
    int Millisecond() const;
    /// Day of the year, 1-366.
    int DayOfYear() const;
    /// Day of the week.
    engine::DayOfWeek DayOfWeek() const;
    /// Midnight of the same day, same kind.
    DateTime Date() const;
    /// Time since midnight.
    TimeSpan TimeOfDay() const;

    /// Adds ticks; leaving the range clamps to MinValue/MaxValue and logs.
    DateTime AddTicks(int64_t ticks) const;
    /// Adds milliseconds, rounded to the whole millisecond (half away from zero).
    DateTime AddMilliseconds(double value) const;
    /// Adds seconds, rounded to the millisecond.
    DateTime AddSeconds(double value) const;
    /// Adds minutes, rounded to the millisecond.
    DateTime AddMinutes(double value) const;
    /// Adds hours, rounded to the millisecond.
    DateTime AddHours(double value) const;
    /// Adds days, rounded to the millisecond.
    DateTime AddDays(double value) const;
    /// Adds months, clamping the day to the new month's last day.
    DateTime AddMonths(int months) const;
    /// Adds years, clamping 29 February to 28 February in a common year.
    DateTime AddYears(int years) const;

    /// Interval between two dates (kinds ignored).
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    /// A date moved back by an interval; clamps like AddTicks.
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    /// A date moved on by an interval; clamps like AddTicks.
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.AddTicks(b.Ticks()); }
    /// Equal ticks, whatever the kinds.
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    /// Orders by ticks, ignoring kinds.
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

    /// Local time to UTC given the local offset from UTC in minutes; a Utc date is returned unchanged.
    DateTime ToUniversalTime(int offsetMinutes) const;
    /// UTC to local time given the local offset from UTC in minutes; a Local date is returned unchanged.
    DateTime ToLocalTime(int offsetMinutes) const;

    /// Ticks with the kind in the top two bits; Local keeps its own ticks rather than UTC ones.
    int64_t ToBinary() const;
    /// Reverses ToBinary; out-of-range ticks give MinValue and log.
    static DateTime FromBinary(int64_t data);

    /// Whole seconds since 1970-01-01 00:00:00 (floored), reading the ticks as UTC whatever the kind.
    int64_t ToUnixSeconds() const;
    /// A Utc date from seconds since 1970-01-01; out of range gives MinValue and logs.
    static DateTime FromUnixSeconds(int64_t seconds);

    /// Invariant text "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    /// Text in a custom or one-letter standard format; a bad format logs and gives ToString().
    std::string ToString(std::string_view format) const;
    /// Text in `format` into `out`; false (without logging) when the format is not understood.
    bool TryFormat(std::string_view format, std::string& out) const;

    /// Parses "MM/dd/yyyy[ HH:mm[:ss]]", "yyyy-MM-dd[ HH:mm[:ss]]", "yyyy/MM/dd[ ...]" and
    /// "yyyy-MM-ddTHH:mm:ss[.fffffff][Z]" ('Z' gives a Utc date), with surrounding white space.
    static bool TryParse(std::string_view text, DateTime& result);
    /// Parses text that matches `format` exactly; missing date parts are 1 (0001-01-01).
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);

private:
    struct Raw {};
    // Already-validated ticks; skips the checks of the public constructor.
    constexpr DateTime(Raw, int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
    DateTime Subtract(TimeSpan value) const;
    DateTime AddScaled(double value, int64_t millisecondsPerUnit, const char* what) const;
    DateTime AddMonthsWide(int64_t months) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
