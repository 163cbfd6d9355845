#include <gtest/gtest.h>

#include <string>

#include "sdk/VellJson.h"

namespace {

using Value = VellJson::Value;

TEST(VellJsonTest, ReadsValuesOfEveryKind) {
    const Value v = VellJson::Deserialize(R"( {"a": [1, 2.5, "x", true, null], "b": {"c": -7}} )");
    ASSERT_TRUE(v.is_object());
    const Value& a = v["a"];
    ASSERT_EQ(a.size(), 5u);
    EXPECT_TRUE(a[0].is_number_integer());
    EXPECT_EQ(a[0].get<int64_t>(), 1);
    EXPECT_TRUE(a[1].is_number_float());
    EXPECT_EQ(a[1].get<double>(), 2.5);
    EXPECT_EQ(a[2], "x");
    EXPECT_EQ(a[3], true);
    EXPECT_TRUE(a[4].is_null());
    EXPECT_EQ(v["b"]["c"].get<int64_t>(), -7);
    // Members keep the order read; a later duplicate replaces the value.
    const Value d = VellJson::Deserialize(R"({"z": 1, "y": 2, "z": 3})");
    EXPECT_EQ(d.dump(), R"({"z":3,"y":2})");
}

TEST(VellJsonTest, NumbersAndMalformedTextReadAsTheCodecSays) {
    struct Case {
        const char* text;
        const char* dump;
    };
    const Case cases[] = {
        {"1e5", "100000.0"},  // an exponent is a double, not 0
        {"-2.5E-1", "-0.25"},
        {"12abc", "0"},  // a word that does not parse
        {"99999999999999999999", "0"},
        {"", "null"},
        {"   ", "null"},
        {"nope", "null"},
        {"[1, 2", "null"},       // the end inside an array
        {R"({"a": 1)", "null"},  // the end inside an object
        {R"({1: 2})", "null"},   // a key that is not a string
        {R"({"a" 1})", "null"},  // no colon
        {"[1,,2]", "[1,2]"},     // a stray comma is skipped
        {"[1 : 2]", "null"},     // nothing would ever read the colon
        {"[}]", "null"},
        {R"({"a":})", R"({"a":null})"},
        {R"("open)", R"("open")"},  // a string may end at the end of the text
        {"true false", "true"},     // text after the first value is ignored
    };
    for (const Case& c : cases)
        EXPECT_EQ(VellJson::Deserialize(c.text).dump(), c.dump) << c.text;
}

TEST(VellJsonTest, StringEscapesAreUtf16UnitsOverUtf8Text) {
    struct Case {
        const char* json;
        std::string text;
    };
    const Case cases[] = {
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u00e9")", "\xC3\xA9"},
        {R"("\u20AC")", "\xE2\x82\xAC"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},  // a surrogate pair is one character
        {R"("\ud83d!")", "\xEF\xBF\xBD!"},          // a lone surrogate becomes U+FFFD
        {R"("x\qy")", "xy"},                        // an unknown escape drops both
        {R"("\u12")", "12"},                        // a broken escape is dropped
        {"\"caf\xC3\xA9\"", "caf\xC3\xA9"},         // raw UTF-8 passes through
    };
    for (const Case& c : cases) {
        const Value v = VellJson::Deserialize(c.json);
        ASSERT_TRUE(v.is_string()) << c.json;
        EXPECT_EQ(v.get<std::string>(), c.text) << c.json;
    }
}

TEST(VellJsonTest, NestingPastTheLimitReadsAsNull) {
    auto nested = [](int depth) {
        return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
    };
    EXPECT_TRUE(VellJson::Deserialize(nested(VellJson::kMaxDepth)).is_array());
    EXPECT_TRUE(VellJson::Deserialize(nested(VellJson::kMaxDepth + 1)).is_null());
    // A hostile text far deeper than that neither overflows the stack nor reads.
    EXPECT_TRUE(VellJson::Deserialize(std::string(200000, '[')).is_null());
    EXPECT_TRUE(VellJson::Deserialize(std::string(100000, '{')).is_null());
}

TEST(VellJsonTest, WritesCompactTextWithEscapes) {
    Value map = Value::object();
    map["k"] = "\xC3\xA9";
    EXPECT_EQ(VellJson::Serialize(map), R"({"k":"\u00e9"})");
    Value all = Value::object();
    all["s"] = "q\"b\\\n\t\x7f";
    all["list"] = Value::array({1, -2, 2.5, true, nullptr, "\xF0\x9F\x98\x80"});
    all["big"] = 1e20;
    EXPECT_EQ(VellJson::Serialize(all),
              R"({"s":"q\"b\\\n\t\u007f","list":[1,-2,2.5,true,null,"\ud83d\ude00"],"big":1E+20})");
    // What it writes it reads back.
    EXPECT_EQ(VellJson::Deserialize(VellJson::Serialize(map)), map);
}

}  // namespace
