/*
 * Implements a calendar date and time as a tick count from 0001-01-01 plus a kind, with calendar
 * fields worked out from the ticks on demand. Construction and parsing turn fields into ticks
 * through one range-checked path, and arithmetic works on the ticks, going through the calendar
 * just for months and years. Formatting and exact parsing share a tokenizer, which turns a pattern
 * into field and literal tokens that each then walks in order. Out-of-range constructor input is
 * logged and becomes the minimum value, arithmetic that leaves the range clamps to its nearer end,
 * and the parsers report failure by returning false.
 */
#include "engine/lang/DateTime.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/lang/Parse.h"

namespace engine {

namespace {

constexpr int64_t kMaxTicks = DateTime::MaxValue().Ticks();
constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// Milliseconds from 0001-01-01 to 10000-01-01: the original's bound for fractional additions.
constexpr double kMaxMilliseconds = (kMaxTicks + 1) / TimeSpan::TicksPerMillisecond;
// 719,162 days lie between 0001-01-01 and 1970-01-01, times 864,000,000,000 ticks a day.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kUnixMinSeconds = -kUnixEpochTicks / TimeSpan::TicksPerSecond;
constexpr int64_t kUnixMaxSeconds =
    kMaxTicks / TimeSpan::TicksPerSecond - kUnixEpochTicks / TimeSpan::TicksPerSecond;
// The kind sits in the top two bits of the 64-bit binary form and the ticks in the 62 below, which
// is wide enough for kMaxTicks.
constexpr uint64_t kKindShift = 62;
constexpr uint64_t kTicksMask = (uint64_t{1} << kKindShift) - 1;

// Entry m - 1 is the number of days before month m and entry m the number up to its end, so their
// difference is the month's length; the thirteenth entry makes this work for December.
constexpr int kDaysToMonthCommon[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonthLeap[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Days in the Gregorian cycles, used to split a day count into years.
constexpr int64_t kDaysPer400Years = 146'097;
constexpr int64_t kDaysPer100Years = 36'524;
constexpr int64_t kDaysPer4Years = 1'461;
constexpr int64_t kDaysPerYear = 365;

bool Leap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

const int* DaysToMonth(int year) {
    return Leap(year) ? kDaysToMonthLeap : kDaysToMonthCommon;
}

// Counts the whole days before the date: 365 for each past year, plus one for each fourth year,
// less one for each century, plus one for each 400th year. For 2000-03-01, y is 1999, giving
// 729,635 + 499 - 19 + 4 + 60 + 1 - 1 = 730,179. The month is checked before it indexes the table,
// and ticks is left untouched on failure.
bool TryDateToTicks(int year, int month, int day, int64_t& ticks) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    const int* table = DaysToMonth(year);
    if (day < 1 || day > table[month] - table[month - 1]) return false;
    int64_t y = year - 1;
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
    ticks = days * kTicksPerDay;
    return true;
}

bool TryTimeToTicks(int hour, int minute, int second, int64_t& ticks) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    ticks = (int64_t{hour} * 3600 + int64_t{minute} * 60 + second) * TimeSpan::TicksPerSecond;
    return true;
}

// The shared gate from fields to ticks. Each part is checked on its own, so the sum stays below
// the next midnight and needs no test against kMaxTicks.
bool TryMakeTicks(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks,
                  int64_t& ticks) {
    int64_t date = 0;
    int64_t time = 0;
    if (!TryDateToTicks(year, month, day, date) || !TryTimeToTicks(hour, minute, second, time)) return false;
    if (fractionTicks < 0 || fractionTicks >= TimeSpan::TicksPerSecond) return false;
    ticks = date + time + fractionTicks;
    return true;
}

struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Splits the day count by 400-, 100-, 4- and 1-year spans in turn. For day 146,096 the century
// quotient 4 is cut to 3, leaving 36,524; 24 four-year groups leave 1,460; the year quotient 4 is
// cut to 3, leaving 365. That is year 300 + 96 + 3 + 1 = 400, day of year 366, December 31. The
// ticks must already be in range.
Civil CivilFromTicks(int64_t ticks) {
    int64_t days = ticks / kTicksPerDay;
    int64_t cycles400 = days / kDaysPer400Years;
    days -= cycles400 * kDaysPer400Years;
    // The last day of a 400- or 4-year cycle belongs to the cycle's final (leap) century or year.
    int64_t centuries = std::min<int64_t>(days / kDaysPer100Years, 3);
    days -= centuries * kDaysPer100Years;
    int64_t cycles4 = days / kDaysPer4Years;
    days -= cycles4 * kDaysPer4Years;
    int64_t years = std::min<int64_t>(days / kDaysPerYear, 3);
    days -= years * kDaysPerYear;
    Civil c{};
    c.year = static_cast<int>(cycles400 * 400 + centuries * 100 + cycles4 * 4 + years + 1);
    c.dayOfYear = static_cast<int>(days) + 1;
    const int* table = DaysToMonth(c.year);
    c.month = 1;
    // The day count starts at zero, so on the first day of a month it equals the previous month's
    // end entry, hence >=. The last entry exceeds it, so the loop stops by month 12.
    while (days >= table[c.month])
        ++c.month;
    c.day = static_cast<int>(days) - table[c.month - 1] + 1;
    return c;
}

int64_t ClampTicks(int64_t ticks) {
    return ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks;
}

void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Reads between minDigits and maxDigits decimal digits at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& value) {
    // Greedy up to maxDigits: reading "123" with a limit of 2 gives 12 and leaves the 3. On
    // failure pos may already have moved, so callers give up rather than retry. Overflow isn't
    // tested; callers keep maxDigits at 9 or less so the value fits an int.
    int count = 0;
    value = 0;
    while (count < maxDigits && pos < text.size() && IsDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    return count >= minDigits;
}

// One piece of a custom date format: a field letter repeated `count` times, or literal text.
struct Token {
    // Zero marks literal text, held in text; for a field letter text stays empty and count is the
    // run length.
    char field = 0;
    int count = 0;
    std::string text;
};

// The invariant patterns behind the one-letter standard formats we support.
std::string_view StandardPattern(char letter, bool forParsing) {
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        // Parsing "u" would mean a conversion to local time in the original; only formatting is offered.
        case 'u':
            return forParsing ? "" : "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        default:
            return "";
    }
}

// Joins neighbouring literal pieces into one token. The text is copied, which matters because the
// caller may pass a local string that dies straight after.
void AddLiteral(std::vector<Token>& tokens, std::string_view text) {
    if (tokens.empty() || tokens.back().field != 0) tokens.push_back(Token{});
    tokens.back().text.append(text);
}

bool TokenizeCustom(std::string_view format, bool forParsing, std::vector<Token>& tokens) {
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        switch (c) {
            case 'y':
            case 'M':
            case 'd':
            case 'H':
            case 'h':
            case 'm':
            case 's':
            case 'f':
            case 't': {
                size_t end = i;
                while (end < format.size() && format[end] == c)
                    ++end;
                int count = static_cast<int>(end - i);
                // Day and month names, and fractions finer than a tick, are not offered.
                if ((c == 'd' || c == 'M') && count > 2) return false;
                if (c == 'f' && count > 7) return false;
                // Longer runs mean the same as two letters; y and f keep their count because it
                // sets the width or precision.
                if (c != 'y' && c != 'f' && count > 2) count = 2;
                tokens.push_back(Token{c, count, {}});
                i = end;
                break;
            }
            // Without these cases the letters would fall to the default and be copied as literal
            // text.
            case 'F':
            case 'g':
            case 'K':
            case 'z':
                return false;
            case '\'':
            case '"': {
                std::string literal;
                size_t j = i + 1;
                for (; j < format.size() && format[j] != c; ++j) {
                    // A backslash inside quotes takes the next character as it is, so 'o\'clock'
                    // yields o'clock.
                    if (format[j] == '\\') {
                        if (++j >= format.size()) return false;
                    }
                    literal += format[j];
                }
                if (j >= format.size()) return false;
                AddLiteral(tokens, literal);
                i = j + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) return false;
                AddLiteral(tokens, format.substr(i + 1, 1));
                i += 2;
                break;
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%') return false;
                // For parsing the % is dropped and the run after it is read whole, so "%MM" is one
                // two-digit month.
                if (forParsing) {
                    ++i;
                    break;
                }
                // Written out, "%M" is the next character alone as a one-letter format, so "%MM" is
                // two one-letter months.
                if (!TokenizeCustom(format.substr(i + 1, 1), false, tokens)) return false;
                i += 2;
                break;
            default:
                // '/' and ':' are the invariant separators, which are themselves.
                AddLiteral(tokens, format.substr(i, 1));
                ++i;
                break;
        }
    }
    return true;
}

// The one-letter lookup happens here and not in TokenizeCustom, which is why "d" is a full date
// while "%d", two characters long, is the day alone.
bool Tokenize(std::string_view format, bool forParsing, std::vector<Token>& tokens) {
    tokens.clear();
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        // As in the original, a one-character format is always a standard one.
        format = StandardPattern(format[0], forParsing);
        if (format.empty()) return false;
    }
    return TokenizeCustom(format, forParsing, tokens);
}

// A parsed field that may appear more than once, as long as every occurrence agrees.
struct Field {
    int value = 0;
    bool set = false;

    // Pattern "yyyy yy" on "2024 24" passes, since both give 2024, while "2024 23" fails. The set
    // flag tells a parsed zero from a field that never appeared.
    bool Assign(int v) {
        if (set && value != v) return false;
        value = v;
        set = true;
        return true;
    }
};

}  // namespace

// Ticks and kind are stored together or not at all, so an invalid kind also discards valid ticks.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > kMaxTicks) {
        Debug::LogError("DateTime: ticks " + std::to_string(ticks) + " out of range, using MinValue");
        return;
    }
    if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local) {
        Debug::LogError("DateTime: invalid kind, using MinValue");
        return;
    }
    ticks_ = ticks;
    kind_ = kind;
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    int64_t ticks = 0;
    if (millisecond < 0 || millisecond > 999 ||
        !TryMakeTicks(year, month, day, hour, minute, second,
                      int64_t{millisecond} * TimeSpan::TicksPerMillisecond, ticks)) {
        Debug::LogError("DateTime: invalid date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                        std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) +
                        ":" + std::to_string(second) + "." + std::to_string(millisecond) +
                        ", using MinValue");
        return;
    }
    *this = DateTime(ticks, kind);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        Debug::LogError("DateTime: DaysInMonth of invalid year/month " + std::to_string(year) + "/" +
                        std::to_string(month));
        return 0;
    }
    const int* table = DaysToMonth(year);
    return table[month] - table[month - 1];
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        Debug::LogError("DateTime: IsLeapYear of invalid year " + std::to_string(year));
        return false;
    }
    return Leap(year);
}

// Relabels without converting: the clock reading stays, unlike in ToUniversalTime and ToLocalTime.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
    return DateTime(value.ticks_, kind);
}

int DateTime::Year() const {
    return CivilFromTicks(ticks_).year;
}
int DateTime::Month() const {
    return CivilFromTicks(ticks_).month;
}
int DateTime::Day() const {
    return CivilFromTicks(ticks_).day;
}
int DateTime::DayOfYear() const {
    return CivilFromTicks(ticks_).dayOfYear;
}
int DateTime::Hour() const {
    // Whole hours since the start, modulo 24, give the hour of the day because day zero starts at
    // midnight; the smaller units follow the same pattern.
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

// 0001-01-01 was a Monday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 must give 1 for Monday, so the enum has to count from Sunday as 0. Day 730,119, which
    // is 2000-01-01, gives 730,120 % 7 = 6, Saturday.
    return static_cast<engine::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(Raw{}, ticks_ - ticks_ % kTicksPerDay, kind_);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % kTicksPerDay);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares against the room left instead of adding first, since the sum could overflow.
    // Neither bound can overflow, as ticks_ lies between 0 and kMaxTicks.
    if (ticks > kMaxTicks - ticks_ || ticks < -ticks_) {
        Debug::LogWarning("DateTime: adding " + std::to_string(ticks) + " ticks leaves the range, clamped");
        return DateTime(Raw{}, ticks > 0 ? kMaxTicks : 0, kind_);
    }
    return DateTime(Raw{}, ticks_ + ticks, kind_);
}

// Doesn't call AddTicks with the negated value, because negating the smallest 64-bit number
// overflows.
DateTime DateTime::Subtract(TimeSpan value) const {
    int64_t ticks = value.Ticks();
    if (ticks > ticks_ || ticks < ticks_ - kMaxTicks) {
        Debug::LogWarning("DateTime: subtracting " + std::to_string(ticks) +
                          " ticks leaves the range, clamped");
        return DateTime(Raw{}, ticks > 0 ? 0 : kMaxTicks, kind_);
    }
    return DateTime(Raw{}, ticks_ - ticks, kind_);
}

// The original rounds fractional additions to whole milliseconds by adding a half and truncating.
DateTime DateTime::AddScaled(double value, int64_t millisecondsPerUnit, const char* what) const {
    if (std::isnan(value)) {
        Debug::LogWarning(std::string("DateTime: ") + what + " of NaN ignored");
        return *this;
    }
    // A value of 0.4 ms becomes 0.9 and truncates to 0, 0.5 becomes 1.0 and gives 1, and -0.5
    // gives -1, so halves round away from zero.
    double millis = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
    // Tested as a double before the cast, because converting a value too large for int64_t is
    // undefined; infinities end up here too. AddTicks then makes the exact check from the current
    // date.
    if (millis <= -kMaxMilliseconds || millis >= kMaxMilliseconds) {
        Debug::LogWarning(std::string("DateTime: ") + what + " leaves the range, clamped");
        return DateTime(Raw{}, millis > 0 ? kMaxTicks : 0, kind_);
    }
    return AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(value, 1, "AddMilliseconds");
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(value, 1000, "AddSeconds");
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(value, 60'000, "AddMinutes");
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(value, 3'600'000, "AddHours");
}
DateTime DateTime::AddDays(double value) const {
    return AddScaled(value, 86'400'000, "AddDays");
}

// Counts months from year 0, so 2024-01-31 plus 1 month is 24,288 + 0 + 1 = 24,289, which splits
// into year 2024 and month 2; the day is then cut from 31 to 29. Time of day and kind carry over.
// The 64-bit count lets AddYears multiply any int by 12.
DateTime DateTime::AddMonthsWide(int64_t months) const {
    Civil c = CivilFromTicks(ticks_);
    int64_t total = int64_t{c.year} * 12 + (c.month - 1) + months;
    // Rounds down for negative totals too: -1 gives year -1, not 0.
    int64_t year = total >= 0 ? total / 12 : (total - 11) / 12;
    if (year < 1 || year > 9999) {
        Debug::LogWarning("DateTime: adding " + std::to_string(months) + " months leaves the range, clamped");
        return DateTime(Raw{}, year < 1 ? 0 : kMaxTicks, kind_);
    }
    int month = static_cast<int>(total - year * 12) + 1;
    const int* table = DaysToMonth(static_cast<int>(year));
    int day = std::min(c.day, table[month] - table[month - 1]);
    int64_t date = 0;
    // Can't fail here: the year was tested, the month is 1 to 12 and the day was cut to fit.
    TryDateToTicks(static_cast<int>(year), month, day, date);
    return DateTime(Raw{}, date + ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::AddMonths(int months) const {
    return AddMonthsWide(months);
}
DateTime DateTime::AddYears(int years) const {
    return AddMonthsWide(int64_t{years} * 12);
}

// Takes the offset as local time minus UTC, so 12:00 at +120 becomes 10:00. A value of unspecified
// kind is treated as local here and as UTC in ToLocalTime, so for such a value the call chosen
// decides the direction. Clamping is silent, unlike in AddTicks.
DateTime DateTime::ToUniversalTime(int offsetMinutes) const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(Raw{}, ClampTicks(ticks_ - int64_t{offsetMinutes} * TimeSpan::TicksPerMinute),
                    DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime(int offsetMinutes) const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(Raw{}, ClampTicks(ticks_ + int64_t{offsetMinutes} * TimeSpan::TicksPerMinute),
                    DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    // Relies on ticks_ fitting below bit 62 and on the enum's numbers, which FromBinary reads back
    // as 0 unspecified, 1 UTC, 2 or 3 local.
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | static_cast<uint64_t>(kind_) << kKindShift);
}

DateTime DateTime::FromBinary(int64_t data) {
    uint64_t bits = static_cast<uint64_t>(data);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    // Kind bits 3 mark a local time in an ambiguous daylight-saving hour in the original; still Local.
    uint64_t kindBits = bits >> kKindShift;
    DateTimeKind kind = kindBits == 0   ? DateTimeKind::Unspecified
                        : kindBits == 1 ? DateTimeKind::Utc
                                        : DateTimeKind::Local;
    // The mask already rules out negative ticks, so the upper bound is the one test needed.
    if (ticks > kMaxTicks) {
        Debug::LogError("DateTime: binary form " + std::to_string(data) + " out of range, using MinValue");
        return DateTime();
    }
    return DateTime(Raw{}, ticks, kind);
}

int64_t DateTime::ToUnixSeconds() const {
    int64_t ticks = ticks_ - kUnixEpochTicks;
    int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so times before 1970 may need one less: one tick before the
    // epoch gives 0 with remainder -1, corrected to -1.
    if (ticks % TimeSpan::TicksPerSecond < 0) --seconds;
    return seconds;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Tested before multiplying, since a large count would overflow.
    if (seconds < kUnixMinSeconds || seconds > kUnixMaxSeconds) {
        Debug::LogError("DateTime: unix time " + std::to_string(seconds) + " out of range, using MinValue");
        return DateTime();
    }
    return DateTime(Raw{}, kUnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    std::string out;
    // G is a supported standard format, so the result needs no check; the text drops fractions of
    // a second and the kind.
    TryFormat("G", out);
    return out;
}

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    if (TryFormat(format, out)) return out;
    Debug::LogWarning("DateTime: unknown format \"" + std::string(format) + "\"");
    return ToString();
}

bool DateTime::TryFormat(std::string_view format, std::string& out) const {
    out.clear();
    std::vector<Token> tokens;
    if (!Tokenize(format, false, tokens)) return false;
    Civil c = CivilFromTicks(ticks_);
    int hour = Hour();
    for (const Token& t : tokens) {
        switch (t.field) {
            case 0:
                out += t.text;
                break;
            case 'y':
                // For the year 2005, y gives 5, yy gives 05, yyy gives 2005 and yyyyy gives 02005.
                if (t.count <= 2) {
                    AppendPadded(out, c.year % 100, t.count);
                } else {
                    AppendPadded(out, c.year, t.count);
                }
                break;
            case 'M':
                AppendPadded(out, c.month, t.count);
                break;
            case 'd':
                AppendPadded(out, c.day, t.count);
                break;
            case 'H':
                AppendPadded(out, hour, t.count);
                break;
            case 'h':
                // Hours 0 and 12 both show as 12, and 15 shows as 3.
                AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, t.count);
                break;
            case 'm':
                AppendPadded(out, Minute(), t.count);
                break;
            case 's':
                AppendPadded(out, Second(), t.count);
                break;
            case 'f': {
                // Truncates rather than rounds: 1,239,999 ticks under fff lose four digits and
                // give 123, so a carry into the seconds never arises.
                int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
                for (int k = t.count; k < 7; ++k)
                    fraction /= 10;
                AppendPadded(out, fraction, t.count);
                break;
            }
            case 't':
                out += t.count == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            default:
                return false;
        }
    }
    return true;
}

// Accepts year-month-day with a four-digit first number, or month-day-year with a one- or
// two-digit one, split by - or /, so 3/4/2024 is March 4. A time of at least hour and minute may
// follow, after T or white space, then optional seconds, fraction and a Z.
bool DateTime::TryParse(std::string_view text, DateTime& result) {
    result = DateTime();
    text = TrimWhiteSpace(text);
    size_t pos = 0;
    int first = 0;
    if (!ReadDigits(text, pos, 1, 4, first)) return false;
    size_t firstLength = pos;
    int year = 0;
    int month = 0;
    int day = 0;
    if (pos >= text.size() || (text[pos] != '-' && text[pos] != '/')) return false;
    // Kept so that the second separator must match; 2024-1/2 is refused.
    char separator = text[pos++];
    if (firstLength == 4) {
        year = first;
        if (!ReadDigits(text, pos, 1, 2, month)) return false;
        if (pos >= text.size() || text[pos++] != separator) return false;
        if (!ReadDigits(text, pos, 1, 2, day)) return false;
    } else if (firstLength <= 2) {
        month = first;
        if (!ReadDigits(text, pos, 1, 2, day)) return false;
        if (pos >= text.size() || text[pos++] != separator) return false;
        if (!ReadDigits(text, pos, 4, 4, year)) return false;
    } else {
        return false;
    }

    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fraction = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (pos < text.size()) {
        if (text[pos] == 'T') {
            ++pos;
        } else {
            if (!IsWhiteSpace(text[pos])) return false;
            while (pos < text.size() && IsWhiteSpace(text[pos]))
                ++pos;
        }
        if (!ReadDigits(text, pos, 1, 2, hour)) return false;
        if (pos >= text.size() || text[pos++] != ':') return false;
        if (!ReadDigits(text, pos, 1, 2, minute)) return false;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadDigits(text, pos, 1, 2, second)) return false;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                int digits = 0;
                // Scales the digits to ticks: .25 is read as 25 and then gains five zeros,
                // 2,500,000 ticks. An eighth digit is left unread and fails the end-of-text test
                // below.
                while (pos < text.size() && IsDigit(text[pos]) && digits < 7) {
                    fraction = fraction * 10 + (text[pos++] - '0');
                    ++digits;
                }
                if (digits == 0) return false;
                for (; digits < 7; ++digits)
                    fraction *= 10;
            }
        }
        // Marks the value as UTC without shifting it; a Z is accepted just after a time.
        if (pos < text.size() && text[pos] == 'Z') {
            kind = DateTimeKind::Utc;
            ++pos;
        }
        if (pos != text.size()) return false;
    }
    int64_t ticks = 0;
    if (!TryMakeTicks(year, month, day, hour, minute, second, fraction, ticks)) return false;
    result = DateTime(Raw{}, ticks, kind);
    return true;
}

// Walks the tokens and the text side by side, each token consuming its part, and succeeds if the
// text is used up exactly. Fields are gathered first and turned into ticks at the end, since AM or
// PM may come before the hour. The result has an unspecified kind.
bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result) {
    result = DateTime();
    std::vector<Token> tokens;
    if (!Tokenize(format, true, tokens)) return false;
    Field year, month, day, hour, minute, second, fraction, pm;
    bool twelveHour = false;
    size_t pos = 0;
    for (const Token& t : tokens) {
        int value = 0;
        bool ok = true;
        switch (t.field) {
            case 0:
                // The position never passes the end of the text, so substr can't throw; at the end
                // it returns an empty view, which doesn't match a non-empty literal.
                if (text.substr(pos, t.text.size()) != t.text) return false;
                pos += t.text.size();
                continue;
            case 'y':
                if (t.count <= 2) {
                    // Two-digit years fall in 1930-2029, the original's default window.
                    ok = ReadDigits(text, pos, t.count, 2, value) &&
                         year.Assign(value < 30 ? 2000 + value : 1900 + value);
                } else {
                    // Needs exactly as many digits as letters; the limit of 9 keeps the value
                    // within an int.
                    ok = t.count <= 9 && ReadDigits(text, pos, t.count, t.count, value) && year.Assign(value);
                }
                break;
            case 'M':
                ok = ReadDigits(text, pos, t.count, 2, value) && month.Assign(value);
                break;
            case 'd':
                ok = ReadDigits(text, pos, t.count, 2, value) && day.Assign(value);
                break;
            case 'H':
                ok = ReadDigits(text, pos, t.count, 2, value) && hour.Assign(value);
                break;
            case 'h':
                twelveHour = true;
                // Shares the hour field with H, so "HH hh" on "15 03" fails because 15 and 3
                // disagree.
                ok = ReadDigits(text, pos, t.count, 2, value) && value <= 12 && hour.Assign(value);
                break;
            case 'm':
                ok = ReadDigits(text, pos, t.count, 2, value) && minute.Assign(value);
                break;
            case 's':
                ok = ReadDigits(text, pos, t.count, 2, value) && second.Assign(value);
                break;
            case 'f': {
                ok = ReadDigits(text, pos, t.count, t.count, value);
                // Scales to ticks whatever the width: 5 under f becomes 5,000,000 and 123 under
                // fff becomes 1,230,000.
                for (int k = t.count; k < 7; ++k)
                    value *= 10;
                ok = ok && fraction.Assign(value);
                break;
            }
            case 't': {
                size_t length = static_cast<size_t>(t.count);
                if (pos + length > text.size()) return false;
                std::string word;
                for (size_t k = 0; k < length; ++k)
                    word += Upper(text[pos + k]);
                if (word == (length == 1 ? "A" : "AM")) {
                    ok = pm.Assign(0);
                } else if (word == (length == 1 ? "P" : "PM")) {
                    ok = pm.Assign(1);
                } else {
                    ok = false;
                }
                pos += length;
                break;
            }
            default:
                return false;
        }
        if (!ok) return false;
    }
    if (pos != text.size()) return false;
    int h = hour.value;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15; an hour above 12 with a marker is
    // refused.
    if (pm.set) {
        if (h > 12) return false;
        if (pm.value == 0 && h == 12) h = 0;
        if (pm.value == 1 && h < 12) h += 12;
    } else if (twelveHour && h > 12) {
        return false;
    }
    int64_t ticks = 0;
    // Date fields the pattern doesn't name default to 1, so a time-only pattern gives that time on
    // 0001-01-01; time fields default to 0. Day and month are checked together here, so February
    // 30 fails.
    if (!TryMakeTicks(year.set ? year.value : 1, month.set ? month.value : 1, day.set ? day.value : 1, h,
                      minute.value, second.value, fraction.value, ticks)) {
        return false;
    }
    result = DateTime(Raw{}, ticks, DateTimeKind::Unspecified);
    return true;
}

}  // namespace engine
