/*
 * Checks how text becomes int, int64, bool, double and float. The TryParse functions report
 * success through their return value and write the result to an out parameter, which becomes zero
 * or false when the text is refused. ParseInt and ParseInt64 instead return a fallback given by
 * the caller and log a warning.
 */
#include "engine/lang/Parse.h"

#include <gtest/gtest.h>

#include <cmath>

#include "LogCapture.h"

using namespace engine;

namespace {

class ParseTest : public LogCapture {};

TEST_F(ParseTest, Int) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Surrounding white space, one leading sign and leading zeros are accepted; inner spaces,
    // fractions, exponents, hex and group commas are not. The limits are tried exactly and one
    // step beyond, and the twenty-digit row is too large even for 64 bits.
    const Case cases[] = {
        {" 42 ", true, 42},
        {"+7", true, 7},
        {"-0", true, 0},
        {"007", true, 7},
        {"\t12\r\n", true, 12},
        {"2147483647", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"  ", false, 0},
        {"+", false, 0},
        {"- 5", false, 0},
        {"4 2", false, 0},
        {"1.0", false, 0},
        {"0x10", false, 0},
        {"++1", false, 0},
        {"1e3", false, 0},
        {"1,000", false, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value no row expects, so a failed parse that left the variable alone would
        // show up as -99 instead of 0.
        int value = -99;
        EXPECT_EQ(TryParseInt(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
    // The refused rows above must stay silent: failure is an ordinary answer for the Try form, and
    // the warning belongs to ParseInt.
    EXPECT_FALSE(Warned());
    EXPECT_EQ(ParseInt(" 12 ", 5), 12);
    EXPECT_FALSE(Warned());
    EXPECT_EQ(ParseInt("twelve", 5), 5);
    EXPECT_TRUE(Warned());
}

TEST_F(ParseTest, Int64) {
    int64_t value = 0;
    EXPECT_TRUE(TryParseInt64("9223372036854775807", value));
    EXPECT_EQ(value, INT64_MAX);
    EXPECT_TRUE(TryParseInt64(" -9223372036854775808 ", value));
    EXPECT_EQ(value, INT64_MIN);
    // This is 2 to the power 32, which would turn into 0 if the result passed through 32 bits.
    EXPECT_TRUE(TryParseInt64("4294967296", value));
    EXPECT_EQ(value, 4294967296);
    EXPECT_FALSE(TryParseInt64("9223372036854775808", value));
    EXPECT_FALSE(TryParseInt64("-9223372036854775809", value));
    // The last successful parse left 4294967296 here, so zero shows that failure overwrote it.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(ParseInt64("x", -3), -3);
    EXPECT_TRUE(Warned());
}

// Case and outer white space are ignored, but the word must otherwise match whole, and 1 or yes do
// not count.
TEST_F(ParseTest, Bool) {
    struct Case {
        const char* text;
        bool ok;
        bool value;
    };
    const Case cases[] = {
        {"TRUE", true, true},     {" false ", true, false}, {"True", true, true},  {"fAlSe", true, false},
        {"\ttrue\n", true, true}, {"1", false, false},      {"yes", false, false}, {"", false, false},
        {"truex", false, false},  {"t rue", false, false},
    };
    for (const Case& c : cases) {
        // Begins as true because failure is expected to write false.
        bool value = true;
        EXPECT_EQ(TryParseBool(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST_F(ParseTest, Double) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Unlike the integer parser, this one takes group commas, though not before the first digit.
    // Out-of-range exponents are treated differently at each end: 1e-400 underflows to 0 and
    // succeeds, 1e400 overflows and fails.
    const Case cases[] = {
        {"1.5", true, 1.5},
        {" -2.5e3 ", true, -2500},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"+3", true, 3},
        {"1E+2", true, 100},
        {"1,234.5", true, 1234.5},
        {"0.1", true, 0.1},
        {"1e-400", true, 0},
        {"000.000", true, 0},
        {"123456789012345678901234567890", true, 1.2345678901234568e29},
        {"1e400", false, 0},
        {"1e", false, 0},
        {".", false, 0},
        {"", false, 0},
        {"1.2.3", false, 0},
        {"0x1p3", false, 0},
        {",5", false, 0},
        {"1 000", false, 0},
        {"infinity", false, 0},
        {"- 1", false, 0},
        {"1e+", false, 0},
    };
    for (const Case& c : cases) {
        double value = -99;
        EXPECT_EQ(TryParseDouble(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
    double special = 0;
    // The special names are matched with their case, as the refused lower-case infinity above
    // shows. NaN and negative zero need their own checks because equality cannot identify them.
    EXPECT_TRUE(TryParseDouble(" NaN ", special));
    EXPECT_TRUE(std::isnan(special));
    EXPECT_TRUE(TryParseDouble("Infinity", special));
    EXPECT_EQ(special, HUGE_VAL);
    EXPECT_TRUE(TryParseDouble("-Infinity", special));
    EXPECT_EQ(special, -HUGE_VAL);
    EXPECT_TRUE(TryParseDouble("-0", special));
    EXPECT_TRUE(std::signbit(special));
}

TEST_F(ParseTest, Float) {
    float value = 0;
    EXPECT_TRUE(TryParseFloat("0.1", value));
    EXPECT_EQ(value, 0.1f);
    EXPECT_TRUE(TryParseFloat(" 3.4e38 ", value));
    EXPECT_EQ(value, 3.4e38f);
    EXPECT_TRUE(TryParseFloat("1e-50", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(TryParseFloat("-Infinity", value));
    EXPECT_EQ(value, -HUGE_VALF);
    // Fits a double but exceeds the largest float, about 3.4028e38, so it fails instead of giving
    // infinity. The variable held negative infinity before, so the zero below was written by this
    // call.
    EXPECT_FALSE(TryParseFloat("3.5e38", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(TryParseFloat("abc", value));
}

}  // namespace
