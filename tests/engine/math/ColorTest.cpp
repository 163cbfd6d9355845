/*
 * Checks colour conversion between float channels, bytes, HSV and HTML text. Float colours are
 * compared with Near, which allows a small error in each channel, while byte colours and strings
 * are compared exactly. Most tests walk a local table of cases and stream the input into the
 * failure text, so a failing row can be found. The HTML tests end by feeding the writer's output
 * back to the parser. No state is shared between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <unordered_set>

#include "MathTestUtil.h"
#include "engine/math/Color32.h"
#include "engine/math/ColorUtility.h"

using namespace engine;
using engine::test::Near;

namespace {

TEST(Color, Color32RoundTripsAndRoundsToNearest) {
    // Walks the whole byte range: red and blue count up, green counts down from 255 and alpha
    // covers 0 to 127. ASSERT stops at the first value that does not survive the trip through
    // floats.
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        const Color32 c(b, static_cast<std::uint8_t>(255 - v), b, static_cast<std::uint8_t>(v / 2));
        ASSERT_EQ(Color32(Color(c)), c) << v;
    }
    // Scaling is by 255 and rounds to nearest: 0.5 gives 127.5 and so 128, 0.998 gives 254.49 and
    // so 254, 0.999 gives 254.745 and so 255. Input outside 0 to 1 clamps, and NaN must become 0
    // because converting NaN to an integer is undefined in C++.
    struct Case {
        float channel;
        int expected;
    } cases[] = {{0.5f, 128},        {1.2f, 255},         {-0.1f, 0},          {0.998f, 254}, {0.999f, 255},
                 {1.0f / 255.0f, 1}, {1.49f / 255.0f, 1}, {1.51f / 255.0f, 2}, {NAN, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Color32::Quantize(c.channel), c.expected) << c.channel;
    // Copy initialisation compiles only while Color converts to Color32 implicitly.
    const Color32 opaqueRed = Color::red();
    EXPECT_EQ(opaqueRed, Color32(255, 0, 0, 255));
    // The repeated colour collapses, while the same bytes in reverse order stay a separate entry,
    // so equality must respect channel order.
    const std::unordered_set<Color32> set = {Color32(1, 2, 3, 4), Color32(1, 2, 3, 4), Color32(4, 3, 2, 1)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(Color, HsvConversions) {
    // Hue is a fraction of a full turn, not degrees. In the last row blue is the largest channel
    // and the spread is 0.8 - 0.2 = 0.6, so hue is (4 + (0.2 - 0.4) / 0.6) / 6, about 0.611, and
    // saturation is 0.6 / 0.8 = 0.75. Greys have no hue, and it is reported as 0.
    struct Case {
        Color rgb;
        float h, s, v;
    } cases[] = {
        {Color::red(), 0, 1, 1},
        {Color::green(), 1.0f / 3, 1, 1},
        {Color::blue(), 2.0f / 3, 1, 1},
        {Color::magenta(), 5.0f / 6, 1, 1},
        {Color(0.5f, 0.5f, 0.5f), 0, 0, 0.5f},
        {Color::black(), 0, 0, 0},
        {Color(0.2f, 0.4f, 0.8f), (4.0f - 1.0f / 3) / 6, 0.75f, 0.8f},
    };
    for (const Case& c : cases) {
        // No expected value is negative, so an output that RGBToHSV leaves unwritten fails the
        // comparison.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb.r << c.rgb.g << c.rgb.b;
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        // HSV carries no alpha, so the way back must yield an alpha of 1.
        EXPECT_TRUE(Near(Color::HSVToRGB(h, s, v), Color(c.rgb.r, c.rgb.g, c.rgb.b, 1)));
    }
    EXPECT_TRUE(Near(Color::HSVToRGB(1.0f, 1, 1), Color::red()));  // hue wraps
    EXPECT_TRUE(Near(Color::HSVToRGB(0.5f, 1, 1), Color::cyan()));
    // A value above 1 passes through by default; with false as the last argument it is limited to
    // 1.
    EXPECT_TRUE(Near(Color::HSVToRGB(0, 0, 2), Color(2, 2, 2)));
    EXPECT_TRUE(Near(Color::HSVToRGB(0, 0, 2, false), Color::white()));
}

TEST(Color, OperatorsAndHelpers) {
    EXPECT_TRUE(Near(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1)));
    // Lerp limits the factor 4 to 1. LerpUnclamped uses its factor 2 as it is: 0 + 0.5 * 2 = 1 in
    // each channel, alpha included.
    EXPECT_TRUE(Near(Color::Lerp(Color::clear(), Color::white(), 4), Color::white()));
    EXPECT_TRUE(Near(Color::LerpUnclamped(Color::clear(), Color(0.5f, 0.5f, 0.5f, 0.5f), 2), Color::white()));
    EXPECT_TRUE(Near(Color::red() * Color(0.5f, 1, 1, 0.5f), Color(0.5f, 0, 0, 0.5f)));
    EXPECT_TRUE(Near(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_TRUE(Color::gray() == Color::grey());
    // Inequality must notice a difference of 0.001 in alpha alone.
    EXPECT_TRUE(Color::white() != Color(1, 1, 1, 0.999f));
    // The named yellow is not full red plus full green: its green is 235 and its blue 4.
    EXPECT_EQ(Color32(Color::yellow()), Color32(255, 235, 4, 255));
    EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
    // The sRGB curve gives ((0.5 + 0.055) / 1.055)^2.4 = 0.214041. Alpha is not a light intensity,
    // so it must come through bit for bit.
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f, 0.3f).linear().r, 0.214041f, 1e-5f);
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f, 0.3f).linear().gamma().g, 0.5f, 1e-5f);
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 0.3f).linear().a, 0.3f);
    EXPECT_TRUE(Vector4(Color(1, 2, 3, 4)).Equals(Vector4(1, 2, 3, 4)));
}

TEST(ColorUtility, ParsesHtmlColours) {
    // Short forms double each digit: F80 reads as FF 88 00, which is 255, 136, 0. Names ignore
    // case, and alpha is 255 when the text gives none.
    struct Case {
        const char* text;
        Color32 expected;
    } good[] = {
        {"#FF8000", {255, 128, 0, 255}}, {"#ff8000", {255, 128, 0, 255}},   {"#F80", {255, 136, 0, 255}},
        {"#F808", {255, 136, 0, 136}},   {"#FF800080", {255, 128, 0, 128}}, {"red", {255, 0, 0, 255}},
        {"Orange", {255, 165, 0, 255}},  {"GREEN", {0, 128, 0, 255}},       {"darkblue", {0, 0, 160, 255}},
    };
    for (const Case& c : good) {
        Color parsed;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_EQ(Color32(parsed), c.expected) << c.text;
    }
    // Covers wrong digit counts, digits that are not hexadecimal, a missing #, a name with extra
    // letters and a leading space.
    for (const char* bad :
         {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GG0000", "FF0000", "reddish", " red"}) {
        // A failed parse must leave the output as it was, so callers can load a default before the
        // call.
        Color untouched(0.1f, 0.2f, 0.3f, 0.4f);
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad, untouched)) << bad;
        EXPECT_TRUE(untouched.Equals(Color(0.1f, 0.2f, 0.3f, 0.4f))) << bad;
    }
}

TEST(ColorUtility, WritesHtmlColours) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 0.5f)), "FF800080");
    // 2 clamps to FF and -1 to 00, while 0.1 * 255 = 25.5 rounds to 26, written 1A.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 0.1f, 1)), "FF001AFF");
    Color back;
    // The writer returns bare digits but the parser requires the #, so it is added here.
    std::string html = "#";
    html += ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f));
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(html, back));
    // Rounding to a byte moves a channel by at most half a step, which sets this tolerance.
    EXPECT_TRUE(Near(back, Color(0.2f, 0.4f, 0.6f, 0.8f), 0.5f / 255.0f));
}

}  // namespace
