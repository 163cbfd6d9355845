/*
 * Builds, splits, adds and prints time intervals held as one signed count of ticks. The multi-part
 * constructors and the From functions first reach a whole number of milliseconds, check it against
 * the range that fits in ticks, and only then multiply. Arithmetic that would overflow logs a
 * warning and clamps to MaxValue or MinValue instead of wrapping. Text output goes through
 * TryFormat, which splits the magnitude into fields and either writes the standard form itself or
 * hands the fields to AppendCustom.
 */
#include "engine/lang/TimeSpan.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

namespace {

// The largest whole millisecond count whose ticks fit in an int64_t, 922337203685477. Division
// truncates toward zero, so the minimum is the same number negated, and any count within the two
// can be multiplied by TicksPerMillisecond without overflow.
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

// Multiplying by the reciprocal (rather than dividing) keeps the totals bit-identical to the original.
constexpr double kDaysPerTick = 1.0 / TimeSpan::TicksPerDay;
constexpr double kHoursPerTick = 1.0 / TimeSpan::TicksPerHour;
constexpr double kMinutesPerTick = 1.0 / TimeSpan::TicksPerMinute;
constexpr double kSecondsPerTick = 1.0 / TimeSpan::TicksPerSecond;
constexpr double kMillisecondsPerTick = 1.0 / TimeSpan::TicksPerMillisecond;

// Pads with zeros but never cuts: 123 at width 2 stays "123", so a day count wider than its format
// is still shown whole.
void AppendPadded(std::string& out, uint64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Takes a millisecond count already summed in 64 bits; what only names the source in the warning.
TimeSpan FromMillisecondsWide(int64_t millis, const char* what) {
    if (millis > kMaxMilliseconds || millis < kMinMilliseconds) {
        Debug::LogWarning(std::string("TimeSpan: ") + what + " out of range, clamped");
        return millis > 0 ? TimeSpan::MaxValue() : TimeSpan::MinValue();
    }
    return TimeSpan(millis * TimeSpan::TicksPerMillisecond);
}

// The original rounds to whole milliseconds by adding a half and truncating.
TimeSpan Interval(double value, int64_t scale, const char* what) {
    // NaN compares false with both limits below, so it would slip past them to the integer cast,
    // which is undefined for NaN. Infinities need no case of their own, since the range check
    // clamps them.
    if (std::isnan(value)) {
        Debug::LogWarning(std::string("TimeSpan: ") + what + " of NaN, using zero");
        return TimeSpan::Zero();
    }
    // The half takes the sign of the value, so ties move away from zero: FromSeconds(0.0625) gives
    // 62.5 + 0.5 = 63 ms, or 630000 ticks, and -0.0625 gives -63 ms. Anything finer than a
    // millisecond is lost, even in FromMilliseconds.
    double millis = value * static_cast<double>(scale) + (value >= 0 ? 0.5 : -0.5);
    if (millis > static_cast<double>(kMaxMilliseconds) || millis < static_cast<double>(kMinMilliseconds)) {
        Debug::LogWarning(std::string("TimeSpan: ") + what + " out of range, clamped");
        return millis > 0 ? TimeSpan::MaxValue() : TimeSpan::MinValue();
    }
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Length of the run of equal characters starting at i, which must be inside the format. The result
// is at least 1.
int RunLength(std::string_view format, size_t i) {
    size_t j = i;
    while (j < format.size() && format[j] == format[i])
        ++j;
    return static_cast<int>(j - i);
}

// The parts of a span's magnitude that custom formats show.
struct Fields {
    // Days is the full count, while hours, minutes and seconds are remainders within the next
    // larger unit. The fraction is in ticks, 0 to 9999999.
    uint64_t days = 0;
    uint64_t hours = 0;
    uint64_t minutes = 0;
    uint64_t seconds = 0;
    uint64_t fraction = 0;
};

// Walks the format one specifier at a time, a run of the same letter being one specifier whose
// length sets the minimum width. Returns false at the first part it can't read, when out may
// already hold the text of the parts before it; ToString(format) drops that text.
bool AppendCustom(std::string_view format, const Fields& f, std::string& out) {
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        int count = RunLength(format, i);
        switch (c) {
            case 'd':
                if (count > 8) return false;
                AppendPadded(out, f.days, count);
                i += count;
                break;
            case 'h':
            case 'm':
            case 's': {
                if (count > 2) return false;
                AppendPadded(out, c == 'h' ? f.hours : c == 'm' ? f.minutes : f.seconds, count);
                i += count;
                break;
            }
            case 'f': {
                if (count > 7) return false;
                uint64_t divisor = 1;
                for (int k = count; k < 7; ++k)
                    divisor *= 10;
                // Truncates instead of rounding: with "fff" the divisor is 10000, so a fraction of
                // 1234567 prints "123". Padding keeps leading zeros, so 50000 ticks, or 5 ms,
                // print "005".
                AppendPadded(out, f.fraction / divisor, count);
                i += count;
                break;
            }
            case '\'':
            case '"': {
                // Only the same kind of quote closes the literal, and a backslash inside it is
                // copied as it is.
                size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) return false;
                out.append(format.substr(i + 1, end - i - 1));
                i = end + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) return false;
                out += format[i + 1];
                i += 2;
                break;
            case '%':
                // "%h" is the next character alone as a one-letter format, so "%hh" is two unpadded hours.
                if (i + 1 >= format.size() || format[i + 1] == '%') return false;
                // The recursion goes one level deep, because a second '%' was refused above. A
                // quote or backslash after '%' fails, as it stands alone in the one-character
                // format.
                if (!AppendCustom(format.substr(i + 1, 1), f, out)) return false;
                i += 2;
                break;
            default:
                // The original rejects any other character outside quotes.
                return false;
        }
    }
    return true;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // Widening each part before multiplying keeps the sum exact for any int arguments, so an
    // excessive total reaches the range check instead of wrapping.
    int64_t total = int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    *this = FromMillisecondsWide(total * 1000, "hours/minutes/seconds");
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    int64_t total = (int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000 +
                    milliseconds;
    *this = FromMillisecondsWide(total, "days/hours/minutes/seconds");
}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000, "FromDays");
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000, "FromHours");
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000, "FromMinutes");
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000, "FromSeconds");
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1, "FromMilliseconds");
}

// This and the part getters below divide toward zero, and % keeps the sign of the ticks, so the
// parts of a negative interval are all zero or negative: -36 hours gives Days -1 and Hours -12.
int TimeSpan::Days() const {
    return static_cast<int>(ticks_ / TicksPerDay);
}
int TimeSpan::Hours() const {
    return static_cast<int>((ticks_ / TicksPerHour) % 24);
}
int TimeSpan::Minutes() const {
    return static_cast<int>((ticks_ / TicksPerMinute) % 60);
}
int TimeSpan::Seconds() const {
    return static_cast<int>((ticks_ / TicksPerSecond) % 60);
}
int TimeSpan::Milliseconds() const {
    return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000);
}

double TimeSpan::TotalDays() const {
    return static_cast<double>(ticks_) * kDaysPerTick;
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(ticks_) * kHoursPerTick;
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks_) * kMinutesPerTick;
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks_) * kSecondsPerTick;
}

double TimeSpan::TotalMilliseconds() const {
    double millis = static_cast<double>(ticks_) * kMillisecondsPerTick;
    // Dividing the extreme tick counts leaves a fraction past the last whole millisecond, so
    // MaxValue, about 922337203685477.58 ms, is reported as 922337203685477.
    if (millis > static_cast<double>(kMaxMilliseconds)) return static_cast<double>(kMaxMilliseconds);
    if (millis < static_cast<double>(kMinMilliseconds)) return static_cast<double>(kMinMilliseconds);
    return millis;
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    // INT64_MIN has no positive counterpart, so negating it would be signed overflow. Duration
    // relies on this case too.
    if (ticks_ == INT64_MIN) {
        Debug::LogWarning("TimeSpan: negating MinValue, clamped to MaxValue");
        return MaxValue();
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) {
        Debug::LogWarning("TimeSpan: sum overflows, clamped");
        // A sum can overflow only when both operands have the same sign, so the sign of either one
        // gives the direction.
        return other.ticks_ > 0 ? MaxValue() : MinValue();
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) {
        Debug::LogWarning("TimeSpan: difference overflows, clamped");
        // A difference overflows only when the operands differ in sign, and taking away a negative
        // interval pushes upward, hence the test opposite to the one in the sum.
        return other.ticks_ < 0 ? MaxValue() : MinValue();
    }
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    std::string out;
    TryFormat("c", out);
    return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
    std::string out;
    if (TryFormat(format, out)) return out;
    Debug::LogWarning("TimeSpan: unknown format \"" + std::string(format) + "\"");
    // The fallback can't fail in turn, since TryFormat accepts "c" for every interval.
    return ToString();
}

bool TimeSpan::TryFormat(std::string_view format, std::string& out) const {
    out.clear();
    // The magnitude as unsigned so MinValue has one too; custom formats never show the sign.
    uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    uint64_t days = magnitude / TicksPerDay;
    uint64_t hours = magnitude / TicksPerHour % 24;
    uint64_t minutes = magnitude / TicksPerMinute % 60;
    uint64_t seconds = magnitude / TicksPerSecond % 60;
    uint64_t fraction = magnitude % TicksPerSecond;

    // The standard form leaves out zero days and a zero fraction: -36 hours prints "-1.12:00:00"
    // and 1.5 seconds prints "00:00:01.5000000".
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        if (ticks_ < 0) out += '-';
        if (days != 0) {
            out += std::to_string(days);
            out += '.';
        }
        AppendPadded(out, hours, 2);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        if (fraction != 0) {
            out += '.';
            AppendPadded(out, fraction, 7);
        }
        return true;
    }
    return AppendCustom(format, Fields{days, hours, minutes, seconds, fraction}, out);
}

}  // namespace engine
