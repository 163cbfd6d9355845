/*
 * Checks DateTime, a count of ticks from the start of year 1 with a kind beside it, from
 * construction through arithmetic, conversion, formatting and parsing. Most tests fill a table
 * with computed results and expected values, then compare them in a loop, often as text so that a
 * failure shows readable dates. The captured log is the state that matters within a test: a
 * warning stays visible to later checks, so EXPECT_FALSE(Warned()) has to come before the calls
 * that are meant to log. Equality ignores the kind, so the kind gets its own checks.
 */
#include "engine/lang/DateTime.h"

#include <gtest/gtest.h>

#include "LogCapture.h"

using namespace engine;

namespace {

// Adds nothing to LogCapture, which supplies Warned(). One test compares the exact number of
// captured messages, so a test must begin with an empty log.
class DateTimeTest : public LogCapture {};

// The text stops at milliseconds and leaves out the kind. Values that differ only in kind, or by
// less than 10,000 ticks within one millisecond, look the same here, so compare Ticks() or Kind()
// where that matters.
std::string Ymd(DateTime d) {
    return d.ToString("yyyy-MM-dd HH:mm:ss.fff");
}

TEST_F(DateTimeTest, KnownTicksAndEnds) {
    // The count is whole days times ticks per day: 730,119 days lie between 0001-01-01 and
    // 2000-01-01, and 730,119 * 864,000,000,000 gives this number. For 1970 it is 719,162 days.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // Components reach only to the millisecond, which holds 10,000 ticks. The last expressible
    // millisecond therefore starts 9,999 ticks before MaxValue().
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxValue().Ticks());
    EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime().Ticks(), 0);
}

TEST_F(DateTimeTest, EveryDayMapsToItsComponentsAndBack) {
    // Walks all 3.65 million days, so the 4-, 100- and 400-year cycles are each crossed many times.
    int year = 1, month = 1, day = 1;
    // The product stays inside int64_t even for the first day past the end, about 3.16e18 against
    // a limit of about 9.22e18, so the loop condition can be evaluated once more and stop the
    // loop.
    for (int64_t days = 0; days * TimeSpan::TicksPerDay <= DateTime::MaxValue().Ticks(); ++days) {
        DateTime d(days * TimeSpan::TicksPerDay);
        // ASSERT leaves the test at the first wrong day. With EXPECT, one slip in the calendar
        // could print a failure for every later day.
        ASSERT_EQ(d.Year(), year) << days;
        ASSERT_EQ(d.Month(), month) << days;
        ASSERT_EQ(d.Day(), day) << days;
        ASSERT_EQ(DateTime(year, month, day).Ticks(), d.Ticks()) << days;
        // The expected date is counted by hand and takes only the month length from DateTime.
        // LeapYearsAndMonthLengths checks those lengths against fixed numbers, so the two tests
        // together pin the calendar.
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    // The step after 9999-12-31 rolls the counters over to 10000-01-01, so this value shows that
    // the walk reached the last day and went no further. No DateTime is built from year 10000,
    // which would log.
    EXPECT_EQ(year, 10000);
    EXPECT_FALSE(Warned());
}

TEST_F(DateTimeTest, DayOfWeekAndDayOfYear) {
    struct Case {
        DateTime date;
        DayOfWeek weekday;
        int dayOfYear;
    };
    // Day 60 appears twice on purpose: it is February 29 in 2000 (31 + 29) but March 1 in 2001 (31
    // + 28 + 1). The year 1900 ends on day 365 because a century year is leap only when 400
    // divides it. Tick 0 falls on a Monday, which anchors the weekday count.
    const Case cases[] = {
        {DateTime(1, 1, 1), DayOfWeek::Monday, 1},           {DateTime(1970, 1, 1), DayOfWeek::Thursday, 1},
        {DateTime(2000, 1, 1), DayOfWeek::Saturday, 1},      {DateTime(2000, 2, 29), DayOfWeek::Tuesday, 60},
        {DateTime(2000, 12, 31), DayOfWeek::Sunday, 366},    {DateTime(2001, 12, 31), DayOfWeek::Monday, 365},
        {DateTime(1900, 12, 31), DayOfWeek::Monday, 365},    {DateTime(2001, 3, 1), DayOfWeek::Thursday, 60},
        {DateTime(2024, 12, 25), DayOfWeek::Wednesday, 360}, {DateTime(9999, 12, 31), DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.DayOfWeek(), c.weekday) << Ymd(c.date);
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear) << Ymd(c.date);
    }
    EXPECT_EQ(EnumToString(DateTime(2000, 1, 1).DayOfWeek()), "Saturday");
}

TEST_F(DateTimeTest, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2001));
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2001, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2001, 12), 31);
    // Has to stand before the next two calls, which are expected to log.
    EXPECT_FALSE(Warned());
    // Arguments outside the calendar give 0 or false instead of throwing. The last check needs a
    // warning from at least one of the two calls.
    EXPECT_EQ(DateTime::DaysInMonth(2001, 13), 0);
    EXPECT_FALSE(DateTime::IsLeapYear(0));
    EXPECT_TRUE(Warned());
}

TEST_F(DateTimeTest, InvalidComponentsGiveMinValueAndLog) {
    // Each entry breaks one rule, mostly by the smallest step past a limit: hour 24, minute 60,
    // millisecond 1000, year 10000. The last two use the tick constructor, one tick below and one
    // tick above the range.
    const DateTime bad[] = {
        DateTime(2001, 2, 29),
        DateTime(2000, 13, 1),
        DateTime(2000, 0, 1),
        DateTime(0, 1, 1),
        DateTime(10000, 1, 1),
        DateTime(2000, 4, 31),
        DateTime(2000, 1, 1, 24, 0, 0),
        DateTime(2000, 1, 1, 0, 60, 0),
        DateTime(2000, 1, 1, 0, 0, -1),
        DateTime(2000, 1, 1, 0, 0, 0, 1000),
        DateTime(-1),
        DateTime(DateTime::MaxValue().Ticks() + 1),
    };
    for (const DateTime& d : bad)
        EXPECT_EQ(d.Ticks(), 0) << Ymd(d);
    // Exactly one message per bad value. Another logging call added to this test would upset the
    // count.
    EXPECT_EQ(Debug::Captured().size(), std::size(bad));
}

TEST_F(DateTimeTest, ComponentsAndParts) {
    DateTime d(2012, 6, 15, 13, 45, 30, 250, DateTimeKind::Utc);
    EXPECT_EQ(d.Year(), 2012);
    EXPECT_EQ(d.Month(), 6);
    EXPECT_EQ(d.Day(), 15);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 45);
    EXPECT_EQ(d.Second(), 30);
    EXPECT_EQ(d.Millisecond(), 250);
    EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
    // Date() drops the time but keeps the kind. The next line is needed because this comparison
    // would pass with any kind.
    EXPECT_EQ(d.Date(), DateTime(2012, 6, 15));
    EXPECT_EQ(d.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
}

TEST_F(DateTimeTest, AddDaysAndFractionsCrossEnds) {
    struct Case {
        DateTime got;
        DateTime expected;
    };
    // The cases cross month, year and leap-day borders in both directions. A fraction is scaled to
    // milliseconds before it is rounded: 0.0015 seconds is 1.5 ms and becomes 2 ms, while -0.5 ms
    // becomes -1 ms and lands on 23:59:59.999 of the day before. AddDays(-0.25) goes back six
    // hours, to 18:00.
    const Case cases[] = {
        {DateTime(2000, 1, 31).AddDays(1), DateTime(2000, 2, 1)},
        {DateTime(1999, 12, 31).AddDays(1), DateTime(2000, 1, 1)},
        {DateTime(2000, 2, 28).AddDays(1), DateTime(2000, 2, 29)},
        {DateTime(2001, 2, 28).AddDays(1), DateTime(2001, 3, 1)},
        {DateTime(2000, 3, 1).AddDays(-1), DateTime(2000, 2, 29)},
        {DateTime(2000, 1, 1).AddDays(366), DateTime(2001, 1, 1)},
        {DateTime(2000, 1, 1).AddDays(0.5), DateTime(2000, 1, 1, 12, 0, 0)},
        {DateTime(2000, 1, 1).AddDays(-0.25), DateTime(1999, 12, 31, 18, 0, 0)},
        {DateTime(2000, 1, 1).AddHours(25), DateTime(2000, 1, 2, 1, 0, 0)},
        {DateTime(2000, 1, 1).AddMinutes(-1), DateTime(1999, 12, 31, 23, 59, 0)},
        {DateTime(2000, 1, 1).AddSeconds(86400), DateTime(2000, 1, 2)},
        // Fractions round to the nearest millisecond, halves away from zero.
        {DateTime(2000, 1, 1).AddMilliseconds(0.5), DateTime(2000, 1, 1, 0, 0, 0, 1)},
        {DateTime(2000, 1, 1).AddMilliseconds(0.49), DateTime(2000, 1, 1)},
        {DateTime(2000, 1, 1).AddMilliseconds(-0.5), DateTime(1999, 12, 31, 23, 59, 59, 999)},
        {DateTime(2000, 1, 1).AddSeconds(0.0015), DateTime(2000, 1, 1, 0, 0, 0, 2)},
        {DateTime(2000, 1, 1).AddTicks(1), DateTime(DateTime(2000, 1, 1).Ticks() + 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ymd(c.got), Ymd(c.expected));
    EXPECT_FALSE(Warned());
}

TEST_F(DateTimeTest, AddMonthsAndYearsClampTheDay) {
    struct Case {
        DateTime got;
        DateTime expected;
    };
    // The month moves first, then the day is cut to the length of the new month, and the time of
    // day stays. January 31, 2000 plus 13 months lands in February 2001 and becomes the 28th.
    // Going back 25 months from January 2000 passes January 1998 and ends in December 1997.
    const Case cases[] = {
        {DateTime(2000, 1, 31).AddMonths(1), DateTime(2000, 2, 29)},
        {DateTime(2001, 1, 31).AddMonths(1), DateTime(2001, 2, 28)},
        {DateTime(2000, 3, 31).AddMonths(-1), DateTime(2000, 2, 29)},
        {DateTime(2000, 5, 31).AddMonths(1), DateTime(2000, 6, 30)},
        {DateTime(2000, 12, 15).AddMonths(1), DateTime(2001, 1, 15)},
        {DateTime(2000, 1, 15).AddMonths(-1), DateTime(1999, 12, 15)},
        {DateTime(2000, 1, 31).AddMonths(13), DateTime(2001, 2, 28)},
        {DateTime(2000, 1, 15).AddMonths(-25), DateTime(1997, 12, 15)},
        {DateTime(2000, 1, 31, 10, 20, 30).AddMonths(1), DateTime(2000, 2, 29, 10, 20, 30)},
        {DateTime(2000, 2, 29).AddYears(1), DateTime(2001, 2, 28)},
        {DateTime(2000, 2, 29).AddYears(4), DateTime(2004, 2, 29)},
        {DateTime(2000, 2, 29).AddYears(-100), DateTime(1900, 2, 28)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ymd(c.got), Ymd(c.expected));
    // Shortening the day is a normal result, not an error, so it must not log.
    EXPECT_FALSE(Warned());
}

TEST_F(DateTimeTest, LeavingTheRangeClampsAndLogs) {
    DateTime max = DateTime::MaxValue();
    DateTime min = DateTime::MinValue();
    // A result past the end becomes MaxValue() itself, down to the last tick, even when the start
    // was midnight on the last day. Subtracting a negative span moves forward, so it has to clamp
    // at this end too. 1e300 days has no int64_t tick count, so the range must be checked before
    // the double is converted; the conversion would be undefined behavior.
    const DateTime clamped[] = {max.AddDays(1),
                                max.AddTicks(1),
                                max.AddMonths(1),
                                max.AddYears(1),
                                max + TimeSpan(1),
                                max - TimeSpan::MinValue(),
                                DateTime(9999, 12, 31).AddMonths(1),
                                DateTime(2000, 1, 1).AddDays(1e300)};
    for (const DateTime& d : clamped)
        EXPECT_EQ(d, max) << Ymd(d);
    // The same steps at the lower end. AddYears(-2000) from the year 2000 would give year 0, one
    // below the first valid year.
    const DateTime floored[] = {min.AddDays(-1),
                                min.AddTicks(-1),
                                min.AddMonths(-1),
                                min.AddYears(-1),
                                min - TimeSpan(1),
                                min + TimeSpan::MinValue(),
                                DateTime(2000, 1, 1).AddYears(-2000),
                                DateTime(2000, 1, 1).AddDays(-1e300)};
    for (const DateTime& d : floored)
        EXPECT_EQ(d, min) << Ymd(d);
    EXPECT_TRUE(Warned());
    // Clamping replaces the ticks only; the kind of the starting value survives.
    DateTime local(2000, 1, 1, DateTimeKind::Local);
    EXPECT_EQ(local.AddYears(-5000).Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, ArithmeticAndComparisonsIgnoreKind) {
    DateTime a(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    DateTime b(2000, 1, 2, 6, 0, 0, DateTimeKind::Local);
    // From midnight on the 1st to 06:00 on the 2nd is one day and six hours. The differing kinds
    // cause no conversion, because only the ticks are subtracted.
    EXPECT_EQ(b - a, TimeSpan(1, 6, 0, 0));
    EXPECT_EQ(a - b, TimeSpan(-1, -6, 0, 0));
    EXPECT_EQ(a + TimeSpan(1, 6, 0, 0), b);
    EXPECT_EQ(b - TimeSpan(1, 6, 0, 0), a);
    // The sum takes its kind from the DateTime operand. The three-argument TimeSpan is hours,
    // minutes and seconds, so this adds one hour.
    EXPECT_EQ((a + TimeSpan(1, 0, 0)).Kind(), DateTimeKind::Utc);
    EXPECT_TRUE(a < b);
    // Equal ticks are enough for equality, even between Utc and Local. Code that cares about the
    // kind must compare it separately.
    EXPECT_TRUE(a == DateTime(2000, 1, 1, DateTimeKind::Local));
    EXPECT_TRUE(b >= a);
    // SpecifyKind only relabels the value. Unlike the conversions in the next test, it leaves the
    // ticks as they are.
    EXPECT_EQ(DateTime::SpecifyKind(a, DateTimeKind::Local).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::SpecifyKind(a, DateTimeKind::Local).Ticks(), a.Ticks());
}

TEST_F(DateTimeTest, UniversalAndLocalTimeUseTheGivenOffset) {
    DateTime local(2000, 1, 1, 10, 0, 0, DateTimeKind::Local);
    // The offset is in minutes and positive when local time is ahead of UTC, so 10:00 at +120
    // becomes 08:00. Passing it in keeps the result independent of the time zone of the machine.
    DateTime utc = local.ToUniversalTime(120);
    EXPECT_EQ(Ymd(utc), "2000-01-01 08:00:00.000");
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    // A value that is already Utc comes back unshifted, so converting twice does no harm.
    // ToLocalTime does the same for a Local value below.
    EXPECT_EQ(utc.ToUniversalTime(120).Ticks(), utc.Ticks());
    EXPECT_EQ(utc.ToLocalTime(120), local);
    EXPECT_EQ(utc.ToLocalTime(120).Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToLocalTime(-300).Ticks(), local.Ticks());
    // Each conversion takes an unspecified value to be of the other kind. ToLocalTime reads
    // midnight as UTC and goes back five hours to 19:00 the day before, while ToUniversalTime
    // reads it as local and goes forward to 05:00.
    DateTime unspecified(2000, 1, 1);
    EXPECT_EQ(Ymd(unspecified.ToLocalTime(-300)), "1999-12-31 19:00:00.000");
    EXPECT_EQ(Ymd(unspecified.ToUniversalTime(-300)), "2000-01-01 05:00:00.000");
    // The original clamps conversions at the ends of the range.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(60), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(60), DateTime::MaxValue());
}

TEST_F(DateTimeTest, BinaryFormKeepsTicksAndKind) {
    DateTime utc(2000, 1, 1, DateTimeKind::Utc);
    // The kind sits in the top two bits and the ticks in the 62 below. Utc sets bit 62, and
    // Unspecified leaves both bits clear, so its binary form equals the plain tick count.
    EXPECT_EQ(utc.ToBinary(), static_cast<int64_t>(0x4000000000000000 | 630'822'816'000'000'000));
    EXPECT_EQ(DateTime(2000, 1, 1).ToBinary(), 630'822'816'000'000'000);
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        DateTime d(2012, 6, 15, 13, 45, 30, 250, kind);
        DateTime back = DateTime::FromBinary(d.ToBinary());
        EXPECT_EQ(back.Ticks(), d.Ticks());
        EXPECT_EQ(back.Kind(), kind);
    }
    // Both top bits set also reads as Local. The literal is too large for int64_t and therefore
    // unsigned, hence the cast.
    EXPECT_EQ(DateTime::FromBinary(static_cast<int64_t>(0xC000000000000000 | 5)).Kind(), DateTimeKind::Local);
    EXPECT_FALSE(Warned());
    // The kind bits are clear and all 62 tick bits are set, about 4.6e18 ticks, which is beyond
    // MaxValue(). The range check yields MinValue() and a warning.
    EXPECT_EQ(DateTime::FromBinary(0x3FFFFFFFFFFFFFFF), DateTime::MinValue());
    EXPECT_TRUE(Warned());
}

TEST_F(DateTimeTest, UnixSeconds) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixSeconds(946'684'800), DateTime(2000, 1, 1));
    EXPECT_EQ(DateTime(2000, 1, 1).ToUnixSeconds(), 946'684'800);
    // Seconds round down, not toward zero: half a second before 1970 is -0.5 and gives -1, where
    // plain integer division would give 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, 999).ToUnixSeconds(), 0);
    // These two are the first and last whole seconds in the range. The lower one is 719,162 days *
    // 86,400 seconds before 1970.
    EXPECT_EQ(DateTime::FromUnixSeconds(-62'135'596'800), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(253'402'300'799), DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_FALSE(Warned());
    // One second past either end gives MinValue(), also at the top. This differs from the Add
    // methods, which stop at the nearer end.
    EXPECT_EQ(DateTime::FromUnixSeconds(253'402'300'800), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(-62'135'596'801), DateTime::MinValue());
    EXPECT_TRUE(Warned());
}

TEST_F(DateTimeTest, CustomAndStandardFormats) {
    // The first date has single-digit parts, so padded and unpadded fields differ; the second has
    // an afternoon hour for the 12-hour fields.
    DateTime d(2000, 1, 2, 3, 4, 5, 67);
    DateTime pm(2005, 11, 23, 15, 7, 9, 120);
    struct Case {
        DateTime date;
        const char* format;
        const char* expected;
    };
    // A single letter names a whole standard format, so "d" is the full date, and '%' is needed to
    // get the day alone. Fractions are cut, not rounded: 67 ms is "067", "06" or "0" by field
    // width. The 12-hour clock writes both hour 0 and hour 12 as 12. Quoted or escaped text is
    // copied as it is, and so is a bare T inside a longer format. "u" adds a Z without converting
    // the time.
    const Case table[] = {
        {d, "", "01/02/2000 03:04:05"},
        {d, "yyyy-MM-dd", "2000-01-02"},
        {d, "M/d/yy", "1/2/00"},
        {pm, "yy MM dd", "05 11 23"},
        {pm, "yyyyy", "02005"},
        {d, "HH:mm:ss", "03:04:05"},
        {d, "H:m:s", "3:4:5"},
        {pm, "h:mm tt", "3:07 PM"},
        {pm, "hh t", "03 P"},
        {DateTime(2000, 1, 1, 0, 30, 0), "hh:mm tt", "12:30 AM"},
        {DateTime(2000, 1, 1, 12, 30, 0), "h:mm tt", "12:30 PM"},
        {d, "fff", "067"},
        {d, "ff", "06"},
        {d, "%f", "0"},
        {pm, "ss.fff", "09.120"},
        {d, "'Day' d", "Day 2"},
        {d, "\"at\" HH", "at 03"},
        {d, "\\d\\a\\y d", "day 2"},
        {d, "yyyy'T'HH", "2000T03"},
        {d, "yyyy-MM-ddTHH", "2000-01-02T03"},
        {d, "yyyyMMddHHmmss", "20000102030405"},
        {d, "%d", "2"},
        {d, "%M", "1"},
        {d, "d", "01/02/2000"},
        {d, "t", "03:04"},
        {d, "T", "03:04:05"},
        {d, "g", "01/02/2000 03:04"},
        {d, "G", "01/02/2000 03:04:05"},
        {d, "s", "2000-01-02T03:04:05"},
        {d, "u", "2000-01-02 03:04:05Z"},
    };
    for (const Case& c : table)
        EXPECT_EQ(c.date.ToString(c.format), c.expected) << c.format;
    EXPECT_FALSE(Warned());
}

// Inside a longer format, '%' takes the next character alone as a one-letter format and goes on.
TEST_F(DateTimeTest, PercentMarksAOneLetterFieldInALongerFormat) {
    DateTime leap(2000, 2, 29, 10, 5, 7, 890);
    DateTime december(2011, 12, 1, 21, 0, 0);
    struct Case {
        DateTime date;
        const char* format;
        const char* expected;
    };
    // In "yyyy%MM" for February 2000, "yyyy" gives 2000, "%M" gives 2 and the M left over gives
    // another 2, hence "200022". In "ss%fff" the "%f" writes 8 and the remaining "ff" writes 89. A
    // one-letter y is the unpadded two-digit year, so "%yyyy" writes 0 and then 2000. A quoted '%'
    // is plain text.
    const Case table[] = {
        {leap, "yyyy%MM", "200022"}, {leap, "yyyy%M", "20002"}, {leap, "yyyyMM", "200002"},
        {leap, "%MM", "22"},         {december, "%MM", "1212"}, {december, "yyyy%MM", "20111212"},
        {leap, "%dd", "2929"},       {december, "%dd", "11"},   {leap, "%d%d", "2929"},
        {leap, "%HH:mm", "1010:05"}, {december, "%hh", "99"},   {leap, "%yyyy", "02000"},
        {december, "%yy", "1111"},   {leap, "ss%ff", "0788"},   {leap, "ss%fff", "07889"},
        {december, "%tt", "PP"},     {leap, "%:mm", ":05"},     {leap, "'%'d", "%29"},
    };
    for (const Case& c : table)
        EXPECT_EQ(c.date.ToString(c.format), c.expected) << c.format;
    std::string out;
    // '%' needs a usable character after it. The end of the format, another '%', a quote, a
    // backslash or an unknown letter makes the whole format fail.
    for (const char* format : {"yyyy%", "%%", "yyyy%%MM", "%'", "%\\", "%K"})
        EXPECT_FALSE(leap.TryFormat(format, out)) << format;
    EXPECT_FALSE(Warned());
    // Reading lets the '%' go: "%MM" still reads a two-digit month.
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParseExact("200002", "yyyy%MM", parsed));
    // The format has no day field, so the day defaults to 1.
    EXPECT_EQ(parsed, DateTime(2000, 2, 1));
}

TEST_F(DateTimeTest, UnsupportedFormatsFailAndToStringFallsBack) {
    DateTime d(2000, 1, 2, 3, 4, 5);
    std::string out;
    // One bad field rejects the whole format, even after valid ones as in "HH:mm FF". An open
    // quote, a trailing backslash and too many f's fail as well, and so do "D", "o" and "f" when
    // they stand alone.
    for (const char* format : {"dddd", "MMM", "yyyy-MM-dd K", "zz", "fffffffff", "'open", "yyyy\\", "%", "Q",
                               "D", "o", "f", "HH:mm FF", "gg"}) {
        EXPECT_FALSE(d.TryFormat(format, out)) << format;
    }
    // TryFormat reports failure only by its result. ToString has no way to return failure, so it
    // logs and falls back to the general format.
    EXPECT_FALSE(Warned());
    EXPECT_EQ(d.ToString("dddd"), "01/02/2000 03:04:05");
    EXPECT_TRUE(Warned());
}

TEST_F(DateTimeTest, TryParseAcceptsTheCommonForms) {
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    // A leading four-digit year means year, month, day; otherwise the order is month, day, year.
    // Seconds may be left out, outer white space is skipped, and a trailing Z sets the kind to Utc
    // without shifting the time. Fraction digits are decimal places, so ".5" is 500 ms.
    const Case cases[] = {
        {"01/02/2000 03:04:05", DateTime(2000, 1, 2, 3, 4, 5), DateTimeKind::Unspecified},
        {"1/2/2000", DateTime(2000, 1, 2), DateTimeKind::Unspecified},
        {"12/31/1999 23:59:59", DateTime(1999, 12, 31, 23, 59, 59), DateTimeKind::Unspecified},
        {"2000-01-02", DateTime(2000, 1, 2), DateTimeKind::Unspecified},
        {"2000/01/02 03:04:05", DateTime(2000, 1, 2, 3, 4, 5), DateTimeKind::Unspecified},
        {"2000-01-02 03:04", DateTime(2000, 1, 2, 3, 4, 0), DateTimeKind::Unspecified},
        {"2000-01-02T03:04:05", DateTime(2000, 1, 2, 3, 4, 5), DateTimeKind::Unspecified},
        {"2000-01-02T03:04:05.123", DateTime(2000, 1, 2, 3, 4, 5, 123), DateTimeKind::Unspecified},
        {"2000-01-02T03:04:05Z", DateTime(2000, 1, 2, 3, 4, 5), DateTimeKind::Utc},
        {"2000-01-02T03:04:05.5Z", DateTime(2000, 1, 2, 3, 4, 5, 500), DateTimeKind::Utc},
        {"  \t2000-02-29 \n", DateTime(2000, 2, 29), DateTimeKind::Unspecified},
    };
    for (const Case& c : cases) {
        DateTime parsed;
        EXPECT_TRUE(DateTime::TryParse(c.text, parsed)) << c.text;
        EXPECT_EQ(Ymd(parsed), Ymd(c.expected)) << c.text;
        EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
    }
    DateTime ticks;
    ASSERT_TRUE(DateTime::TryParse("2000-01-02T03:04:05.1234567", ticks));
    // Seven fraction digits reach down to single ticks, so .1234567 seconds is 1,234,567 ticks.
    // Ymd would hide the last four digits.
    EXPECT_EQ(ticks.Ticks() - DateTime(2000, 1, 2, 3, 4, 5).Ticks(), 1'234'567);
}

TEST_F(DateTimeTest, TryParseRejectsMalformedText) {
    // Besides impossible dates and times, this covers shapes that are refused: mixed separators,
    // an hour without minutes, a year without exactly four digits, a numeric UTC offset, and
    // anything left over after a complete value.
    for (const char* text : {"",
                             "   ",
                             "hello",
                             "2000-13-01",
                             "2001-02-29",
                             "02/30/2000",
                             "2000-01-02T",
                             "2000-01-02 25:00:00",
                             "2000-01-02 10:60",
                             "2000-01-02 10:00:61",
                             "2000-01-02x",
                             "20000-01-01",
                             "2000-01-02T03:04:05.",
                             "2000-01/02",
                             "01/02/00",
                             "2000-01-02 03",
                             "2000-01-02T03:04:05ZZ",
                             "2000-01-02T03:04:05+01:00",
                             "0000-01-01",
                             "123-01-01"}) {
        // Starts from another date, so the check below proves that a failed parse overwrites the
        // output with MinValue().
        DateTime parsed(2000, 1, 1);
        EXPECT_FALSE(DateTime::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, DateTime::MinValue()) << text;
    }
    EXPECT_FALSE(Warned());
}

TEST_F(DateTimeTest, InvariantTextRoundTrips) {
    // The default text has no fraction, so these values stop at whole seconds; milliseconds would
    // be lost on the way and the comparison would fail.
    for (DateTime d : {DateTime(1, 1, 1), DateTime(1999, 12, 31, 23, 59, 59), DateTime(2000, 2, 29, 12, 0, 1),
                       DateTime(2024, 7, 4, 7, 8, 9), DateTime(9999, 12, 31, 23, 59, 59)}) {
        DateTime back;
        ASSERT_TRUE(DateTime::TryParse(d.ToString(), back)) << d.ToString();
        EXPECT_EQ(back, d);
        ASSERT_TRUE(DateTime::TryParseExact(d.ToString(), "MM/dd/yyyy HH:mm:ss", back));
        EXPECT_EQ(back, d);
        ASSERT_TRUE(DateTime::TryParseExact(d.ToString("s"), "s", back));
        EXPECT_EQ(back, d);
    }
}

TEST_F(DateTimeTest, TryParseExactFollowsTheFormat) {
    struct Case {
        const char* text;
        const char* format;
        DateTime expected;
    };
    // Fields missing from the format default to January 1 of year 1 at midnight. Two-digit years
    // split between centuries: 99 is 1999 and 29 is 2029. With an AM/PM mark, 12 am is hour 0, 12
    // PM stays 12 and 3 PM is 15. A field may occur twice if both readings agree.
    const Case cases[] = {
        {"2000-01-02", "yyyy-MM-dd", DateTime(2000, 1, 2)},
        {"02.01.2000 15:04", "dd.MM.yyyy HH:mm", DateTime(2000, 1, 2, 15, 4, 0)},
        {"20000102", "yyyyMMdd", DateTime(2000, 1, 2)},
        {"2000-1-2", "yyyy-M-d", DateTime(2000, 1, 2)},
        {"99-1-2", "yy-M-d", DateTime(1999, 1, 2)},
        {"29-1-2", "yy-M-d", DateTime(2029, 1, 2)},
        {"3:04 PM", "h:mm tt", DateTime(1, 1, 1, 15, 4, 0)},
        {"12:00 am", "hh:mm tt", DateTime(1, 1, 1, 0, 0, 0)},
        {"12:00 PM", "hh:mm tt", DateTime(1, 1, 1, 12, 0, 0)},
        {"03:04:05.123", "HH:mm:ss.fff", DateTime(1, 1, 1, 3, 4, 5, 123)},
        {"Day 2 of 1/2000", "'Day' d 'of' M/yyyy", DateTime(2000, 1, 2)},
        {"2000-01", "yyyy-MM", DateTime(2000, 1, 1)},
        {"02 02", "dd dd", DateTime(1, 1, 2)},
    };
    for (const Case& c : cases) {
        DateTime parsed;
        EXPECT_TRUE(DateTime::TryParseExact(c.text, c.format, parsed)) << c.text << " / " << c.format;
        EXPECT_EQ(Ymd(parsed), Ymd(c.expected)) << c.text;
    }
    // Matching is strict: "MM" wants two digits, "fff" wants three, trailing space is not skipped,
    // an "h" hour stops at 12, and repeated fields must not contradict each other. An empty format
    // matches no date here, although ToString takes it as the general format. The expected member
    // stays empty because the loop compares with MinValue().
    const Case failures[] = {
        {"2000-1-02", "yyyy-MM-dd", {}},
        {"2000-01-02 ", "yyyy-MM-dd", {}},
        {"2001-02-29", "yyyy-MM-dd", {}},
        {"13:00 PM", "hh:mm tt", {}},
        {"13:00", "h:mm", {}},
        {"2000-01-02", "dddd", {}},
        {"02 03", "dd dd", {}},
        {"2000-01-02", "", {}},
        {"25:00", "HH:mm", {}},
        {"10:00 XM", "HH:mm tt", {}},
        {"03:04:05.12", "HH:mm:ss.fff", {}},
    };
    for (const Case& c : failures) {
        DateTime parsed(2000, 1, 1);
        EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format, parsed)) << c.text << " / " << c.format;
        EXPECT_EQ(parsed, DateTime::MinValue());
    }
    EXPECT_FALSE(Warned());
}

}  // namespace
