/*
 * Pins the text that numbers turn into and the way doubles are rounded. Tables of inputs and
 * expected strings run through FloatToString, DoubleToString and Format, whose results share one
 * idea: a value is first cut to a fixed count of significant digits, and a format's own precision
 * then works on that cut. RoundHalfEven is checked apart, since it sends ties to the even
 * neighbour while the text routines send them away from zero. Most tests also ask the fixture
 * whether a warning was logged.
 */
#include "engine/lang/NumberFormat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "LogCapture.h"
#include "engine/lang/Format.h"

using namespace engine;

namespace {

// Adds nothing to LogCapture but a suite name; the base turns capture on before each test body and
// off after it, so no test starts with another's log entries.
class NumberFormatTest : public LogCapture {};

// Seven significant digits decide both the digits and the notation. 1234567 fits and stays plain,
// while 12345678 needs an eighth digit, so it is rounded to 1.234568 and gets an exponent. 1e7f
// switches too, though its digits are all zeros after the first: the size of the number counts,
// not the digits left after trimming. On the small side 0.0001 is still plain and 1e-5 is not.
// Negative zero loses its sign.
TEST_F(NumberFormatTest, FloatDefaultText) {
    struct Case {
        float value;
        const char* expected;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {123456789.0f, "1.234568E+08"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {1e7f, "1E+07"},
        {100.0f, "100"},
        {1.5f, "1.5"},
        {-2.25f, "-2.25"},
        {3.14159265f, "3.141593"},
        {1.0f / 3, "0.3333333"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {FLT_MAX, "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {HUGE_VALF, "Infinity"},
        {-HUGE_VALF, "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToString(c.value), c.expected) << c.expected;
}

// The same rules with 15 digits: 123456789012345 is the plain form at its longest and 1e15 takes
// an exponent. The cut also hides binary noise, so 0.1 + 0.2, which is slightly above 0.3 as a
// double, prints as 0.3.
TEST_F(NumberFormatTest, DoubleDefaultText) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.5, "2.5"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e-5, "1E-05"},
        {1e100, "1E+100"},
        {-0.0, "0"},
        {-1.5e-7, "-1.5E-07"},
        {DBL_MAX, "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DoubleToString(c.value), c.expected) << c.expected;
}

// A tie goes to the even neighbour on either side of zero: 1.5 and 2.5 both give 2, and -1.5 and
// -2.5 both give -2. Values off the tie, such as 2.4 and 2.6, go to the nearest integer.
TEST_F(NumberFormatTest, RoundHalfEvenTiesGoToEven) {
    struct Case {
        double value;
        double expected;
    };
    const Case cases[] = {
        {0.5, 0},   {1.5, 2}, {2.5, 2}, {3.5, 4},   {-2.5, -2},
        {-1.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3}, {7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
    // Negative zero compares equal to zero, so an equality check could not tell that the sign
    // survived; the sign bit can.
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.5)));
    // NaN is unequal to itself, which is why it is tested here and not as a row of the table.
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
}

TEST_F(NumberFormatTest, RoundHalfEvenWithDigits) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    const Case cases[] = {
        // The scaled product decides, as in the original: 2.675 * 100 and 2.665 * 100 come out as exact
        // ties (267.5, 266.5) and go to even; 1.005 * 100 and 2.135 * 100 land just below the tie.
        {2.675, 2, 2.68},   {2.665, 2, 2.66},  {1.005, 2, 1.0},     {2.135, 2, 2.13},
        {1.25, 1, 1.2},     {0.125, 2, 0.12},  {0.375, 2, 0.38},    {-2.5, 0, -2},
        {-0.125, 2, -0.12}, {123.456, 0, 123}, {123.456, 1, 123.5}, {1e17, 2, 1e17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value, c.digits), c.expected) << c.value;
    // Warned also empties the capture, so this check both clears the table above and makes the
    // later one speak for the negative digit count alone.
    EXPECT_FALSE(Warned());
    // A negative digit count is reported and then rounds as if it were zero: 1.5 is a tie between
    // 1 and 2 and goes to 2.
    EXPECT_EQ(RoundHalfEven(1.5, -1), 2);
    EXPECT_TRUE(Warned());
}

// Holds the finished text, so a table can mix FloatToString, DoubleToString and Format calls. The
// conversions run while the table is built, before the loop compares anything.
struct TextCase {
    std::string got;
    const char* expected;
};

// A float is cut at 7 significant digits and a double at 15, half away from zero on the exact binary
// value; each tie sits between its two neighbouring floats or doubles.
TEST_F(NumberFormatTest, TiesAtTheLastDigitRoundAwayFromZero) {
    // Rows mostly come in threes: the tie, the nearest value below and the nearest above. Floats
    // near 1234568 are 0.125 apart, so 1234568.375 and 1234568.625 are the closest a float can get
    // to the .5 tie, and a routine that rounded some shortened form instead of the exact value
    // would risk merging them.
    const TextCase cases[] = {
        {FloatToString(1234568.5f), "1234569"},
        {FloatToString(1234568.375f), "1234568"},
        {FloatToString(1234568.625f), "1234569"},
        {FloatToString(-1234568.5f), "-1234569"},
        {FloatToString(-1234568.375f), "-1234568"},
        {FloatToString(1234567.5f), "1234568"},
        {FloatToString(123456.25f), "123456.3"},
        {FloatToString(123456.2421875f), "123456.2"},
        {FloatToString(123456.2578125f), "123456.3"},
        {FloatToString(-123456.25f), "-123456.3"},
        {FloatToString(0.00048828125f), "0.0004882813"},
        {FloatToString(0.00048828122f), "0.0004882812"},
        {FloatToString(-0.00048828125f), "-0.0004882813"},
        {FloatToString(10000005.0f), "1.000001E+07"},
        {FloatToString(10000004.0f), "1E+07"},
        {FloatToString(10000006.0f), "1.000001E+07"},
        {FloatToString(-10000005.0f), "-1.000001E+07"},
        {FloatToString(-10000004.0f), "-1E+07"},
        // The same values as doubles have digits to spare.
        {DoubleToString(1234568.5), "1234568.5"},
        {DoubleToString(10000005.0), "10000005"},
        {DoubleToString(100000000000000.5), "100000000000001"},
        {DoubleToString(100000000000000.484375), "100000000000000"},
        {DoubleToString(100000000000000.515625), "100000000000001"},
        {DoubleToString(-100000000000000.5), "-100000000000001"},
        {DoubleToString(-100000000000000.484375), "-100000000000000"},
        {DoubleToString(12345678901234.25), "12345678901234.3"},
        {DoubleToString(12345678901234.248046875), "12345678901234.2"},
        {DoubleToString(12345678901234.251953125), "12345678901234.3"},
        {DoubleToString(-12345678901234.25), "-12345678901234.3"},
        // The format's own precision rounds the cut digits, so a float's tie carries into it.
        {Format("{0:F2}", -94312.125f), "-94312.13"},
        {Format("{0:F2}", -94312.1171875f), "-94312.12"},
        {Format("{0:F2}", -94312.1328125f), "-94312.13"},
        {Format("{0:F2}", 94312.125f), "94312.13"},
        {Format("{0:F2}", 94312.1171875f), "94312.12"},
        {Format("{0:F2}", -94312.125), "-94312.13"},
        {Format("{0:F2}", -94312.1171875), "-94312.12"},
        {Format("{0:N0}", 1234568.5f), "1,234,569"},
        {Format("{0:N0}", 1234568.375f), "1,234,568"},
        {Format("{0:N0}", -1234568.5f), "-1,234,569"},
        {Format("{0:0.0}", 123456.25f), "123456.3"},
        {Format("{0:0.0}", -123456.2421875f), "-123456.2"},
        {Format("{0}", 1234568.5f), "1234569"},
        {Format("{0}", 100000000000000.5), "100000000000001"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.got, c.expected);
    EXPECT_FALSE(Warned());
}

// G with a precision rounds the already cut digits again, so a double just below a tie rounds up when
// its 15 digits reach the tie. A float asked for 8 digits or more is taken at 9.
TEST_F(NumberFormatTest, GeneralPrecisionRoundsTheCutDigits) {
    // Two roundings follow each other here. The double nearest 2.675 lies just below it, but its
    // 15 digits read 2.67500000000000, and G3 then rounds that tie up to 2.68. 2.67499999999999
    // keeps its nines through the cut and gives 2.67. For floats the first cut is at 7 digits, so
    // the float just below 2.5 reads 2.500000 and G1 gives 3, while 2.499999f gives 2.
    const TextCase cases[] = {
        {Format("{0:G3}", 2.675), "2.68"},
        {Format("{0:G3}", std::nextafter(2.675, 0.0)), "2.68"},
        {Format("{0:G3}", 2.67499999999999), "2.67"},
        {Format("{0:G3}", 2.67500000000001), "2.68"},
        {Format("{0:G3}", -2.675), "-2.68"},
        {Format("{0:G3}", -2.67499999999999), "-2.67"},
        {Format("{0:G3}", 2.675f), "2.68"},
        {Format("{0:G3}", 2.674999f), "2.67"},
        {Format("{0:G3}", -2.675f), "-2.68"},
        {Format("{0:G1}", 2.5), "3"},
        {Format("{0:G1}", std::nextafter(2.5, 0.0)), "3"},
        {Format("{0:G1}", 2.49999999999999), "2"},
        {Format("{0:G1}", std::nextafter(2.5, 3.0)), "3"},
        {Format("{0:G1}", -2.5), "-3"},
        {Format("{0:G1}", -2.49999999999999), "-2"},
        {Format("{0:G1}", 2.5f), "3"},
        {Format("{0:G1}", std::nextafter(2.5f, 0.0f)), "3"},
        {Format("{0:G1}", 2.499999f), "2"},
        {Format("{0:G1}", -2.5f), "-3"},
        {Format("{0:G1}", 1.5), "2"},
        {Format("{0:G1}", 0.25), "0.3"},
        {Format("{0:G2}", 0.125), "0.13"},
        {Format("{0:G2}", -0.125f), "-0.13"},
        {Format("{0:G15}", 1.005f), "1.005"},
        {Format("{0:G15}", std::nextafter(1.005f, 0.0f)), "1.00499988"},
        {Format("{0:G15}", std::nextafter(1.005f, 2.0f)), "1.00500011"},
        {Format("{0:G15}", -1.005f), "-1.005"},
        {Format("{0:G7}", 1.005f), "1.005"},
        {Format("{0:G8}", 1.005f), "1.005"},
        {Format("{0:G9}", 1.005f), "1.005"},
        {Format("{0:G8}", 0.1f), "0.1"},
        {Format("{0:G10}", 0.1f), "0.100000001"},
        {Format("{0:G15}", 1e10f), "10000000000"},
        // 1.00000154972... is 1.00000155 at 9 digits, which G8 rounds up.
        {Format("{0:G8}", 1.00000155f), "1.0000016"},
        {Format("{0:G7}", 1.00000155f), "1.000002"},
        // A double past 15 digits is taken at 17.
        {Format("{0:G15}", 1.005), "1.005"},
        {Format("{0:G15}", 1.0 / 3), "0.333333333333333"},
        {Format("{0:G16}", 1.0 / 3), "0.3333333333333333"},
        {Format("{0:G17}", 0.1), "0.10000000000000001"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.got, c.expected);
    EXPECT_FALSE(Warned());
}

}  // namespace
