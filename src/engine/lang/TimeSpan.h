#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A signed time interval in ticks of 100 ns, with the original runtime's rounding and text forms.
class TimeSpan {
public:
    /// Ticks in one millisecond.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    /// Ticks in one second.
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    /// Ticks in one minute.
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    /// Ticks in one hour.
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    /// Ticks in one day.
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    /// The empty interval.
    constexpr TimeSpan() = default;
    /// An interval of exactly `ticks`.
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    /// An interval of hours, minutes and seconds; out of range clamps and logs.
    TimeSpan(int hours, int minutes, int seconds);
    /// An interval of days, hours, minutes, seconds and milliseconds; out of range clamps and logs.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    /// Whole days rounded to the millisecond (half away from zero); NaN gives Zero, overflow clamps.
    static TimeSpan FromDays(double value);
    /// Hours rounded to the millisecond.
    static TimeSpan FromHours(double value);
    /// Minutes rounded to the millisecond.
    static TimeSpan FromMinutes(double value);
    /// Seconds rounded to the millisecond.
    static TimeSpan FromSeconds(double value);
    /// Milliseconds rounded to the millisecond.
    static TimeSpan FromMilliseconds(double value);
    /// Exactly `ticks`.
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    /// The empty interval.
    static constexpr TimeSpan Zero() { return TimeSpan(); }
    /// The longest positive interval.
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    /// The longest negative interval.
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    /// The interval in ticks.
    constexpr int64_t Ticks() const { return ticks_; }
    /// Whole days (negative for a negative interval).
    int Days() const;
    /// Hours part, -23..23.
    int Hours() const;
    /// Minutes part, -59..59.
    int Minutes() const;
    /// Seconds part, -59..59.
    int Seconds() const;
    /// Milliseconds part, -999..999.
    int Milliseconds() const;
    /// The interval in fractional days.
    double TotalDays() const;
    /// The interval in fractional hours.
    double TotalHours() const;
    /// The interval in fractional minutes.
    double TotalMinutes() const;
    /// The interval in fractional seconds.
    double TotalSeconds() const;
    /// The interval in fractional milliseconds.
    double TotalMilliseconds() const;

    /// The absolute interval; MinValue clamps to MaxValue.
    TimeSpan Duration() const;
    /// The negated interval; MinValue clamps to MaxValue.
    TimeSpan operator-() const;
    /// Sum; overflow clamps and logs.
    TimeSpan operator+(TimeSpan other) const;
    /// Difference; overflow clamps and logs.
    TimeSpan operator-(TimeSpan other) const;
    /// Adds in place.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    /// Subtracts in place.
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    /// Orders by length.
    constexpr auto operator<=>(const TimeSpan&) const = default;

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    /// Text in a custom format ("hh\\:mm\\:ss", "%d", ...) or "c"; a bad format logs and gives ToString().
    std::string ToString(std::string_view format) const;
    /// Text in `format` into `out`; false (without logging) when the format is not understood.
    bool TryFormat(std::string_view format, std::string& out) const;

private:
    int64_t ticks_ = 0;
};

}  // namespace engine
