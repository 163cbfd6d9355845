/*
 * Checks Format, which fills numbered placeholders in a pattern, and FormatArg, which formats one
 * argument alone. A placeholder can carry a width and a format, and the argument's type decides
 * what that format means. Tests of valid patterns end by requiring that nothing was logged. An
 * invalid pattern comes back whole and unchanged with a warning, so a caller still gets some text
 * to show.
 */
#include "engine/lang/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "LogCapture.h"

using namespace engine;

namespace {

class FormatTest : public LogCapture {};

// The Format calls run while a table is being built, so all their logging is done before the
// comparing loop starts.
struct Case {
    std::string got;
    const char* expected;
};

TEST_F(FormatTest, IntegersAndTheirFormats) {
    // "D" counts digits without the sign, so -5 with D2 is "-05". Hexadecimal shows the two's
    // complement at the width of the argument's own type: -1 is two F's as int8_t, eight as int
    // and sixteen as int64_t.
    const Case cases[] = {
        {Format("{0}", 42), "42"},
        {Format("{0}", -7), "-7"},
        {Format("{0}", int8_t{-5}), "-5"},
        {Format("{0}", uint8_t{200}), "200"},
        {Format("{0}", short{-300}), "-300"},
        {Format("{0}", UINT64_MAX), "18446744073709551615"},
        {Format("{0}", INT64_MIN), "-9223372036854775808"},
        {Format("{0:D2}", 5), "05"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{0:D2}", 123), "123"},
        {Format("{0:D3}", 7), "007"},
        {Format("{0:d}", 7u), "7"},
        {Format("{0:00}", 5), "05"},
        {Format("{0:00}", 1234), "1234"},
        {Format("{0:000}", 7), "007"},
        {Format("{0:000}", -7), "-007"},
        {Format("{0:0.0}", 5), "5.0"},
        {Format("{0:#,0}", 1234567), "1,234,567"},
        {Format("{0:#,0}", 0), "0"},
        {Format("{0:#,0}", -1234), "-1,234"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N2}", 1000000), "1,000,000.00"},
        {Format("{0:N}", -1234), "-1,234.00"},
        {Format("{0:F2}", 3), "3.00"},
        {Format("{0:X2}", 255), "FF"},
        {Format("{0:X2}", 10), "0A"},
        {Format("{0:X}", -1), "FFFFFFFF"},
        {Format("{0:X}", int8_t{-1}), "FF"},
        {Format("{0:X}", int16_t{-2}), "FFFE"},
        {Format("{0:X}", int64_t{-1}), "FFFFFFFFFFFFFFFF"},
        {Format("{0:x}", 255), "ff"},
        {Format("{0:x8}", 48879u), "0000beef"},
        {Format("{0:0%}", 1), "100%"},
        {Format("{0:P0}", 1), "100 %"},
        {Format("{0:G}", 1234), "1234"},
        {Format("{0:G2}", 1234), "1.2E+03"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    EXPECT_FALSE(Warned());
}

TEST_F(FormatTest, RealsRoundHalfAwayFromZero) {
    // Rounding follows the decimal digits of the number, not its exact binary value: the double
    // nearest 1.005 lies slightly below it, yet the result is "1.01". A negative number that
    // rounds to zero loses its sign, so -0.04 gives "0.0". NaN and the infinities ignore the
    // format.
    const Case cases[] = {
        {Format("{0:00}", 5.5), "06"},
        {Format("{0:00}", 4.5), "05"},
        {Format("{0:00}", -4.5), "-05"},
        {Format("{0:0.0}", 2.25), "2.3"},
        {Format("{0:0.0}", -2.25), "-2.3"},
        {Format("{0:0.0}", 0.04), "0.0"},
        {Format("{0:0.0}", -0.04), "0.0"},
        {Format("{0:0.00}", 2.675), "2.68"},
        {Format("{0:0.00}", 2.665), "2.67"},
        {Format("{0:0.00}", 1.005), "1.01"},
        {Format("{0:0.00}", 0.125f), "0.13"},
        {Format("{0:#,0}", 999.5), "1,000"},
        {Format("{0:#,0}", 1234567.891), "1,234,568"},
        {Format("{0:N0}", 1234567.5), "1,234,568"},
        {Format("{0:N0}", 0.5), "1"},
        {Format("{0:N0}", -0.4), "0"},
        {Format("{0:N2}", 1234.5), "1,234.50"},
        {Format("{0:N2}", -0.005), "-0.01"},
        {Format("{0:F2}", 3.14159), "3.14"},
        {Format("{0:F2}", 2.5f), "2.50"},
        {Format("{0:F0}", 2.5), "3"},
        {Format("{0:F2}", -0.001), "0.00"},
        {Format("{0:F2}", 1e20), "100000000000000000000.00"},
        {Format("{0:F}", 0.1f), "0.10"},
        {Format("{0:#0%}", 0.256), "26%"},
        {Format("{0:#0%}", 0.0), "0%"},
        {Format("{0:0%}", 0.5), "50%"},
        {Format("{0:0%}", 0.125f), "13%"},
        {Format("{0:P0}", 0.5), "50 %"},
        {Format("{0:P1}", 0.1234), "12.3 %"},
        {Format("{0:P}", -0.5), "-50.00 %"},
        {Format("{0:G}", 1.5), "1.5"},
        {Format("{0:G3}", 1234.5), "1.23E+03"},
        {Format("{0:g}", 1e20), "1e+20"},
        {Format("{0:F2}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Format("{0:0.0}", HUGE_VAL), "Infinity"},
        {Format("{0}", -HUGE_VALF), "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    EXPECT_FALSE(Warned());
}

TEST_F(FormatTest, CustomPlaceholdersAndLiterals) {
    // Digits fill the placeholders from the right, and extra ones go in front of the first: 123456
    // in "00-00" is "1234-56". Each comma at the end of the integer part divides by 1000, so
    // 1500000 with ",," is 1.5 and rounds to 2. The minus sign goes before literal text, as in
    // "-$5.00". A second decimal point is dropped.
    const Case cases[] = {
        {Format("{0:#}", 0), ""},
        {Format("{0:#.##}", 1.5), "1.5"},
        {Format("{0:0.##}", 1.0), "1"},
        {Format("{0:0.0#}", 1.25), "1.25"},
        {Format("{0:0.0#}", 1.2), "1.2"},
        {Format("{0:0.0#}", 1.0), "1.0"},
        {Format("{0:00-00}", 1234), "12-34"},
        {Format("{0:00-00}", 123456), "1234-56"},
        {Format("{0:#,##0.00}", 1234567.891), "1,234,567.89"},
        {Format("{0:0,000,000}", 5), "0,000,005"},
        {Format("{0:0,}", 1500000), "1500"},
        {Format("{0:0,,}", 1500000), "2"},
        {Format("{0:#,0,}", 1234567890), "1,234,568"},
        {Format("{0:'#'0}", 5), "#5"},
        {Format("{0:\\#0}", 5), "#5"},
        {Format("{0:$0.00}", -5), "-$5.00"},
        {Format("{0:.00}", 0.5), ".50"},
        {Format("{0:.0}", 12.5), "12.5"},
        {Format("{0:ab0}", 3.0), "ab3"},
        {Format("{0:0.0.0}", 1.25), "1.25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    EXPECT_FALSE(Warned());
}

TEST_F(FormatTest, OtherArgumentsAlignmentAndBraces) {
    DateTime date(2000, 1, 2, 3, 4, 5);
    TimeSpan span(1, 2, 3);
    const char* none = nullptr;
    std::string owned = "owned";
    // Width is a minimum: positive pads on the left, negative on the right, and longer text is not
    // cut. It counts characters, not bytes: the accented word has five UTF-8 bytes but three
    // characters, so width 4 adds one space. Doubled braces also stand for one brace inside a
    // format. A null C string prints as nothing, and text and booleans ignore a number format.
    const Case cases[] = {
        {Format("{0} and {1}", true, false), "True and False"},
        {Format("{0:D2}", true), "True"},
        {Format("{0}{1}{2}", "lit", owned, std::string_view("view")), "litownedview"},
        {Format("[{0}]", none), "[]"},
        {Format("{0:D2}", "text"), "text"},
        {Format("{0}", 'x'), "x"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 1.0 / 3), "0.333333333333333"},
        {Format("{0}", 1e-5f), "1E-05"},
        {Format("{0:yyyy-MM-dd}", date), "2000-01-02"},
        {Format("{0}", date), "01/02/2000 03:04:05"},
        {Format("{0:HH:mm}", date), "03:04"},
        {Format("{0:hh\\:mm\\:ss}", span), "01:02:03"},
        {Format("{0:mm\\:ss}", span), "02:03"},
        {Format("{0}", span), "01:02:03"},
        {Format("[{0,5}]", 42), "[   42]"},
        {Format("[{0,-5}]", 42), "[42   ]"},
        {Format("[{0,3}]", "abcdef"), "[abcdef]"},
        {Format("[{0,5:D3}]", 7), "[  007]"},
        {Format("[{0,-6:0.0}]", 1.25), "[1.3   ]"},
        {Format("[{0 , 4 }]", 1), "[   1]"},
        {Format("[{0,4}]", "\xC3\xA9t\xC3\xA9"), "[ \xC3\xA9t\xC3\xA9]"},
        {Format("{{0}}"), "{0}"},
        {Format("{{{0}}}", 5), "{5}"},
        {Format("a}}b{{c"), "a}b{c"},
        {Format("{1} {0} {1}", "a", "b"), "b a b"},
        {Format("{0:N0} coins in {1:0.0}s", 12345, 61.25), "12,345 coins in 61.3s"},
        {Format("{0:'{{'0'}}'}", 5), "{5}"},
        {Format("plain"), "plain"},
        {Format("{0}", {FormatArg(3)}), "3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    EXPECT_FALSE(Warned());
}

TEST_F(FormatTest, BadPatternsComeBackUnchangedWithAWarning) {
    DateTime date(2000, 1, 2);
    TimeSpan span(1, 2, 3);
    // The causes are broken braces, an index without an argument, a malformed or huge width, and a
    // format that the argument rejects. "D" and "X" take integers only. A TimeSpan needs its
    // colons escaped, while a date takes them bare.
    const Case cases[] = {
        {Format("{0", 1), "{0"},
        {Format("{0}}", 1), "{0}}"},
        {Format("}", 1), "}"},
        {Format("{", 1), "{"},
        {Format("{a}", 1), "{a}"},
        {Format("{ 0}", 1), "{ 0}"},
        {Format("{-1}", 1), "{-1}"},
        {Format("{1}", 1), "{1}"},
        {Format("{0}"), "{0}"},
        {Format("{0,}", 1), "{0,}"},
        {Format("{0,-}", 1), "{0,-}"},
        {Format("{0,5", 1), "{0,5"},
        {Format("{0:D2", 1), "{0:D2"},
        {Format("{0:x{y}", 1), "{0:x{y}"},
        {Format("{0:D2}", 1.5), "{0:D2}"},
        {Format("{0:X}", 1.5f), "{0:X}"},
        {Format("{0:Q}", 1), "{0:Q}"},
        {Format("{0:E2}", 1.5), "{0:E2}"},
        {Format("{0:0;-0}", 1), "{0:0;-0}"},
        {Format("{0:0.0E+0}", 1.5), "{0:0.0E+0}"},
        {Format("{0:'open}", 1), "{0:'open}"},
        {Format("{0:yyyy dddd}", date), "{0:yyyy dddd}"},
        {Format("{0:hh:mm}", span), "{0:hh:mm}"},
        {Format("{0,1000000}", 1), "{0,1000000}"},
    };
    for (const Case& c : cases) {
        Debug::ClearCaptured();
        EXPECT_EQ(c.got, c.expected);
    }
    // The table above logged while it was built, so the warning is tested with fresh calls. Each
    // runs after its own clear, and a message from the previous pattern cannot satisfy the check.
    for (const char* pattern : {"{0", "}", "{1}", "{0:Q}"}) {
        Debug::ClearCaptured();
        EXPECT_EQ(Format(pattern, 1), pattern);
        EXPECT_TRUE(Debug::CapturedContains("Format: bad pattern", LogType::Warning)) << pattern;
    }
}

TEST_F(FormatTest, ArgumentFormatsOnTheirOwn) {
    EXPECT_EQ(FormatArg(1234567).ToString("N0"), "1,234,567");
    EXPECT_EQ(FormatArg(2.5).ToString(), "2.5");
    EXPECT_FALSE(Warned());
    // With no surrounding pattern to give back, a rejected format falls back to the default text
    // of the value and logs. The check for silence must therefore come first.
    EXPECT_EQ(FormatArg(2.5).ToString("D2"), "2.5");
    EXPECT_TRUE(Warned());
}

}  // namespace
