#include "engine/lang/NumberFormat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "LogCapture.h"

using namespace engine;

namespace {

class NumberFormatTest : public LogCapture {};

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
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.5)));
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
    EXPECT_FALSE(Warned());
    EXPECT_EQ(RoundHalfEven(1.5, -1), 2);
    EXPECT_TRUE(Warned());
}

}  // namespace
