/*
 * Checks a time span stored as a signed 64-bit count of ticks, with 10,000 ticks to the
 * millisecond. The tests build spans through the factories and constructors, then read them back
 * as ticks, parts, totals and text. Results beyond the range are held at MinValue or MaxValue with
 * a warning. TryFormat refuses a bad format silently, whereas ToString falls back to the constant
 * form and warns.
 */
#include "engine/lang/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LogCapture.h"

using namespace engine;

namespace {

class TimeSpanTest : public LogCapture {};

// The double factories round to a whole millisecond, with halves going away from zero: 2.5 ms
// gives 3 ms and -2.5 ms gives -3 ms. 0.00049 s is 0.49 ms and vanishes. FromTicks and the
// constructors take whole numbers and skip this rounding, so 7 ticks stay 7. Constructor parts are
// summed with their signs: minus one minute plus 30 seconds is -30 seconds.
TEST_F(TimeSpanTest, FactoriesRoundToTheMillisecond) {
    struct Case {
        TimeSpan got;
        int64_t ticks;
    };
    const Case cases[] = {
        {TimeSpan::FromDays(1), TimeSpan::TicksPerDay},
        {TimeSpan::FromDays(1.5), TimeSpan::TicksPerDay * 3 / 2},
        {TimeSpan::FromHours(-2.25), -TimeSpan::TicksPerMinute * 135},
        {TimeSpan::FromMinutes(0.5), TimeSpan::TicksPerSecond * 30},
        {TimeSpan::FromSeconds(0.0005), TimeSpan::TicksPerMillisecond},
        {TimeSpan::FromSeconds(-0.0005), -TimeSpan::TicksPerMillisecond},
        {TimeSpan::FromSeconds(0.00049), 0},
        {TimeSpan::FromMilliseconds(1.4), TimeSpan::TicksPerMillisecond},
        {TimeSpan::FromMilliseconds(2.5), 3 * TimeSpan::TicksPerMillisecond},
        {TimeSpan::FromMilliseconds(-2.5), -3 * TimeSpan::TicksPerMillisecond},
        {TimeSpan::FromTicks(7), 7},
        {TimeSpan(1, 2, 3), (3600 + 120 + 3) * TimeSpan::TicksPerSecond},
        {TimeSpan(1, 0, 0, 0, 500), TimeSpan::TicksPerDay + 500 * TimeSpan::TicksPerMillisecond},
        {TimeSpan(0, -1, 30), -30 * TimeSpan::TicksPerSecond},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got.Ticks(), c.ticks);
    EXPECT_FALSE(Warned());
}

TEST_F(TimeSpanTest, NonFiniteAndHugeFactoriesAreSane) {
    // NaN has no nearest end to clamp to, so it becomes zero, while infinities and huge values go
    // to the end on their side.
    EXPECT_EQ(TimeSpan::FromHours(std::numeric_limits<double>::quiet_NaN()), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(-HUGE_VAL), TimeSpan::MinValue());
    EXPECT_TRUE(Warned());
}

TEST_F(TimeSpanTest, PartsAndTotals) {
    TimeSpan t(1, 2, 3, 4, 567);
    // Negating the span must negate every part. Parts are cut toward zero, so -1 day, -2 hours and
    // so on add up to the span again; rounding down would give -2 days and positive hours.
    TimeSpan n = -t;
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 567);
    EXPECT_EQ(n.Days(), -1);
    EXPECT_EQ(n.Hours(), -2);
    EXPECT_EQ(n.Minutes(), -3);
    EXPECT_EQ(n.Seconds(), -4);
    EXPECT_EQ(n.Milliseconds(), -567);
    // Totals express the whole span in one unit, fraction included, so 12 hours is 0.5 days
    // although its Days part is 0.
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(12).TotalDays(), 0.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(1.5).TotalMinutes(), 90);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(-1).TotalSeconds(), -60);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(2).TotalHours(), 2.0 / 3600);
    EXPECT_DOUBLE_EQ(TimeSpan(15'000).TotalMilliseconds(), 1.5);
}

TEST_F(TimeSpanTest, ArithmeticClampsAtTheEnds) {
    TimeSpan a = TimeSpan::FromSeconds(90);
    TimeSpan b = TimeSpan::FromSeconds(30);
    EXPECT_EQ(a + b, TimeSpan::FromMinutes(2));
    EXPECT_EQ(b - a, TimeSpan::FromMinutes(-1));
    EXPECT_EQ((b - a).Duration(), TimeSpan::FromMinutes(1));
    EXPECT_EQ(-a, TimeSpan::FromSeconds(-90));
    TimeSpan c = a;
    c += b;
    c -= a;
    EXPECT_EQ(c, b);
    EXPECT_TRUE(b < a);
    // Ordinary arithmetic must log nothing; this also empties the capture before the clamping
    // cases.
    EXPECT_FALSE(Warned());
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan::MinValue() + TimeSpan(-1), TimeSpan::MinValue());
    // The negative range reaches one tick further than the positive one, so MinValue has no exact
    // opposite. Negation, and Duration with it, gives MaxValue.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
    EXPECT_TRUE(Warned());
}

// Days appear only when they are not zero, and so does the fraction, which then has seven digits,
// one per power of ten down to a single tick. One minus sign stands in front for the whole span,
// so -3 days and -4 hours read -3.04:00:00. MinValue ends in 808 where MaxValue ends in 807, which
// shows that its text is not made by negating into the clamped range.
TEST_F(TimeSpanTest, ConstantText) {
    struct Case {
        TimeSpan span;
        const char* expected;
    };
    const Case cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan::FromDays(1.5), "1.12:00:00"},
        {TimeSpan::FromMinutes(-90), "-01:30:00"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan(-1), "-00:00:00.0000001"},
        {TimeSpan(-3, -4, 0, 0), "-3.04:00:00"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.expected);
        EXPECT_EQ(c.span.ToString("c"), c.expected);
    }
}

// Each letter run prints one part, padded to the length of the run, and separators must be escaped
// or quoted. Parts are not totals: 30 hours print as 1 day and 06 hours, and 125 minutes show 05
// in mm. Fraction letters cut without rounding, so 567 ms gives 56 for ff. The sign is not
// printed, so -t reads like t.
TEST_F(TimeSpanTest, CustomFormats) {
    TimeSpan t(1, 2, 3, 4, 567);
    struct Case {
        TimeSpan span;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {t, "hh\\:mm\\:ss", "02:03:04"},
        {t, "mm\\:ss", "03:04"},
        {t, "dd", "01"},
        {t, "d", "1"},
        {t, "h", "2"},
        {t, "m", "3"},
        {t, "s", "4"},
        {t, "ff", "56"},
        {t, "fff", "567"},
        {t, "%d", "1"},
        {t, "ddd\\.hh", "001.02"},
        {t, "'time 'mm\"m\"", "time 03m"},
        {t, "ss\\.fff", "04.567"},
        {-t, "hh\\:mm", "02:03"},
        {TimeSpan::FromMinutes(125), "hh\\:mm", "02:05"},
        {TimeSpan::FromHours(30), "d\\ hh", "1 06"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.format;
    EXPECT_FALSE(Warned());
}

// Inside a longer format, '%' takes the next character alone as a one-letter format and goes on.
TEST_F(TimeSpanTest, PercentMarksAOneLetterFieldInALongerFormat) {
    TimeSpan ten(0, 10, 5, 7, 890);
    TimeSpan three(2, 3, 4, 5, 60);
    struct Case {
        TimeSpan span;
        const char* format;
        const char* expected;
    };
    // For ten, %hh is the field h followed by another h, giving 10 twice, while hh is one padded
    // field. Fractions move on the same way: ss%fff prints 07, then 8 for the lone f, then 89 for
    // ff.
    const Case cases[] = {
        {ten, "%hh", "1010"},      {ten, "hh", "10"},
        {ten, "%h", "10"},         {three, "%hh", "33"},
        {-three, "%hh", "33"},     {ten, "%mm", "55"},
        {ten, "hh%mm", "1055"},    {ten, "%ss", "77"},
        {three, "%dd", "22"},      {ten, "%dd", "00"},
        {three, "%d\\.%h", "2.3"}, {ten, "ss%ff", "0788"},
        {ten, "ss%fff", "07889"},  {three, "%ss\\.fff", "55.060"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.format;
    std::string out;
    // The percent sign needs a field letter after it; the end of the format, another percent, a
    // quote, a backslash or an unknown letter makes the whole format fail.
    for (const char* format : {"hh%", "%%", "hh%%mm", "%'", "%\\", "%x"})
        EXPECT_FALSE(ten.TryFormat(format, out)) << format;
    EXPECT_FALSE(Warned());
}

TEST_F(TimeSpanTest, BadFormatsFail) {
    TimeSpan t(1, 2, 3);
    std::string out;
    // Covers a bare colon, runs longer than their field allows, an unclosed quote, a trailing
    // backslash, a lone percent and unknown single letters.
    for (const char* format :
         {"hh:mm", "hhh", "mmm", "fffffffff", "ddddddddd", "'open", "mm\\", "%", "g", "x"}) {
        EXPECT_FALSE(t.TryFormat(format, out)) << format;
    }
    EXPECT_FALSE(Warned());
    EXPECT_EQ(t.ToString("hh:mm"), "01:02:03");
    EXPECT_TRUE(Warned());
}

}  // namespace
