/*
 * Covers a typed layer over the engine's settings store. Values go to the store, while a separate
 * table remembers the type of each key, because a typed key is what the text exports and imports
 * work from. ToSimpleJson and SimpleParse carry the types alone, ToJson and Parse carry the
 * values. The table is static state shared by all calls, so the tests depend on the fixture and on
 * explicit resets to start from an empty one.
 */
#include "core/store/PlayerPrefsDict.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "support/EngineTest.h"

using SaveType = PlayerPrefsDict::SaveType;

namespace {

// Looks into the type table directly, since a value in the settings store does not show whether
// its key is typed.
class PlayerPrefsDictTest : public testsupport::EngineTest {
protected:
    static SaveType TypeOf(const std::string& key) {
        const auto& dict = PlayerPrefsDict::dict();
        const auto it = dict.find(key);
        // An absent key gives -1, which equals none of the real types, so a comparison fails
        // without a separate check.
        return it == dict.end() ? static_cast<SaveType>(-1) : it->second;
    }
    static bool Typed(const std::string& key) { return PlayerPrefsDict::dict().count(key) == 1; }
};

TEST_F(PlayerPrefsDictTest, TypedValuesRoundTripThroughTheSettingsStore) {
    PlayerPrefsDict::SetInt("Score", -42);
    PlayerPrefsDict::SetFloat("RemainTime", 12.5f);
    // The value contains the separators of the type table's text. They do no harm here because the
    // value goes to the settings store and not into that text.
    PlayerPrefsDict::SetString("DeviceUid", "abc:def,\"x\"");
    PlayerPrefsDict::SetBool("Flag", true);
    const engine::DateTime when(2024, 6, 15, 14, 3, 9);
    PlayerPrefsDict::SetDateTime("Gift", when);

    EXPECT_EQ(PlayerPrefsDict::GetInt("Score"), -42);
    EXPECT_EQ(PlayerPrefsDict::GetFloat("RemainTime"), 12.5f);
    EXPECT_EQ(PlayerPrefsDict::GetString("DeviceUid"), "abc:def,\"x\"");
    EXPECT_TRUE(PlayerPrefsDict::GetBool("Flag"));
    EXPECT_EQ(PlayerPrefsDict::GetDateTime("Gift"), when);
    // A date is kept as text with the month first, which is why its type is String below. A bool
    // is likewise kept as an int.
    EXPECT_EQ(PlayerPrefsDict::GetString("Gift"), "06/15/2024 14:03:09");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Score"), -42);  // values live in the settings store

    EXPECT_EQ(TypeOf("Score"), SaveType::Int);
    EXPECT_EQ(TypeOf("RemainTime"), SaveType::Float);
    EXPECT_EQ(TypeOf("DeviceUid"), SaveType::String);
    EXPECT_EQ(TypeOf("Flag"), SaveType::Int);
    EXPECT_EQ(TypeOf("Gift"), SaveType::String);

    // The settings store persists them across a restart of the process.
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Reset();
    // Save ran before Reset, so this value comes from what was written out and not from memory.
    EXPECT_EQ(PlayerPrefsDict::GetInt("Score"), -42);
}

TEST_F(PlayerPrefsDictTest, MissingKeysGiveTheDefaults) {
    EXPECT_FALSE(PlayerPrefsDict::HasKey("none"));
    EXPECT_EQ(PlayerPrefsDict::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefsDict::GetInt("none", 7), 7);
    EXPECT_EQ(PlayerPrefsDict::GetFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefsDict::GetString("none"), "");
    EXPECT_EQ(PlayerPrefsDict::GetString("none", "dflt"), "dflt");
    EXPECT_FALSE(PlayerPrefsDict::GetBool("none"));
    EXPECT_TRUE(PlayerPrefsDict::GetBool("none", true));
    PlayerPrefsDict::SetInt("two", 2);
    // The default applies only to a missing key. The key exists here with the value 2, so the
    // result is false although the default is true.
    EXPECT_FALSE(PlayerPrefsDict::GetBool("two", true));  // only 1 is true

    const engine::DateTime fallback(2020, 1, 2, 3, 4, 5);
    EXPECT_EQ(PlayerPrefsDict::GetDateTime("none", fallback), fallback);
    PlayerPrefsDict::SetString("garbled", "not a date");
    // Text that does not parse as a date is treated like a missing key.
    EXPECT_EQ(PlayerPrefsDict::GetDateTime("garbled", fallback), fallback);
    engine::Clock::SetFixedUtc(engine::DateTime(2024, 1, 1, 12, 0, 0));
    engine::Clock::SetTimeZoneOffsetMinutes(60);
    // Without a fallback the result is the current local time: 12:00 UTC plus the 60-minute offset
    // is 13:00.
    EXPECT_EQ(PlayerPrefsDict::GetDateTime("none"), engine::DateTime(2024, 1, 1, 13, 0, 0));
}

TEST_F(PlayerPrefsDictTest, TheFirstWriteFixesTheType) {
    PlayerPrefsDict::SetInt("k", 1);
    // A later write under another type leaves the table entry alone, and so does the type 2 parsed
    // below.
    PlayerPrefsDict::SetString("k", "text");
    EXPECT_EQ(TypeOf("k"), SaveType::Int);
    PlayerPrefsDict::SimpleParse(R"({"k":2,"stamp":0})");
    EXPECT_EQ(TypeOf("k"), SaveType::Int);
}

TEST_F(PlayerPrefsDictTest, TypeTableText) {
    // The stamp is written even for an empty table, and it is 0 as long as no source is set.
    EXPECT_EQ(PlayerPrefsDict::ToSimpleJson(), R"({"stamp":0})");
    PlayerPrefsDict::SetInt("Score", 5);
    PlayerPrefsDict::SetString("DeviceUid", "u");
    // The numbers are the types and not the values: Score holds 5 but is listed as 0 for Int, and
    // 2 stands for String.
    EXPECT_EQ(PlayerPrefsDict::ToSimpleJson(), R"({"Score":0,"DeviceUid":2,"stamp":0})");
    PlayerPrefsDict::SetStampSource([] { return int64_t{1718460189}; });
    EXPECT_EQ(PlayerPrefsDict::ToSimpleJson(), R"({"Score":0,"DeviceUid":2,"stamp":1718460189})");
}

TEST_F(PlayerPrefsDictTest, SimpleParseMergesTypes) {
    struct Case {
        const char* text;
        bool ok;
        std::vector<std::pair<std::string, SaveType>> expected;
    };
    // The stamp is never taken as a key. Empty pieces and pieces without a colon are skipped, and
    // so is an unknown type number. A type that is not a number ends the parse: with "b":x the
    // result is false and "c" is not reached, while "a" stays.
    const Case cases[] = {
        {"", true, {}},
        {"{}", true, {}},
        {R"({"stamp":123})", true, {}},
        {R"({"Score":0,"stamp":123})", true, {{"Score", SaveType::Int}}},
        {R"({"a":1,,"b":2,"c",})", true, {{"a", SaveType::Float}, {"b", SaveType::String}}},
        {R"({"a":1,"b":x,"c":2})", false, {{"a", SaveType::Float}}},  // earlier entries stay
        {R"({"a":9,"b": 2 })", true, {{"b", SaveType::String}}},      // not a type: skipped, logged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Parsing merges into the existing table, so entries of the previous case would otherwise
        // remain.
        PlayerPrefsDict::DeleteAll();
        EXPECT_EQ(PlayerPrefsDict::SimpleParse(c.text), c.ok);
        const auto& dict = PlayerPrefsDict::dict();
        // This must be an ASSERT, because the loop below indexes the expected list by position.
        ASSERT_EQ(dict.size(), c.expected.size());
        size_t i = 0;
        for (const auto& [key, type] : dict) {
            EXPECT_EQ(key, c.expected[i].first);
            EXPECT_EQ(type, c.expected[i].second);
            ++i;
        }
    }
    // Checked once after the loop; the messages come from the last two cases.
    EXPECT_TRUE(Logged("is not a number"));
    EXPECT_TRUE(Logged("unknown type 9"));
}

TEST_F(PlayerPrefsDictTest, KeysWithSeparatorsSurviveTheTypeTable) {
    const std::string awkward[] = {"a:b", "c,d", "q\"uote", "back\\slash", "\\u002c", "tab\there", "{brace}"};
    for (const std::string& key : awkward)
        PlayerPrefsDict::SetFloat(key, 1.0f);
    PlayerPrefsDict::SetInt("plain", 1);
    const std::string text = PlayerPrefsDict::ToSimpleJson();
    // The raw separators must not appear in the text, because the reader splits at them before it
    // looks at keys.
    EXPECT_EQ(text.find("a:b"), std::string::npos);
    EXPECT_EQ(text.find("c,d"), std::string::npos);

    // With the table emptied, the types checked below can only come from the text.
    PlayerPrefsDict::DeleteAll();
    ASSERT_TRUE(PlayerPrefsDict::SimpleParse(text));
    EXPECT_EQ(PlayerPrefsDict::dict().size(), std::size(awkward) + 1);
    for (const std::string& key : awkward)
        EXPECT_EQ(TypeOf(key), SaveType::Float) << key;
    EXPECT_EQ(TypeOf("plain"), SaveType::Int);
    // Writing again gives the same text, so the order of the keys survives as well as their types.
    EXPECT_EQ(PlayerPrefsDict::ToSimpleJson(), text);
}

TEST_F(PlayerPrefsDictTest, OlderUnescapedTextsReadAsBefore) {
    // The colon in "C:\path" yields one piece too many for an entry. Skipping it does not count as
    // a failure, so the entries on both sides are still read.
    ASSERT_TRUE(PlayerPrefsDict::SimpleParse(R"({"Score":0,"C:\path":1,"IsFistRevive":0,"stamp":5})"));
    EXPECT_EQ(TypeOf("Score"), SaveType::Int);
    EXPECT_FALSE(Typed("C:\\path"));  // split at ":" as it always was; the broken piece is skipped
    EXPECT_EQ(TypeOf("IsFistRevive"), SaveType::Int);
    EXPECT_TRUE(PlayerPrefsDict::SimpleParse(R"({"back\slash":2})"));
    EXPECT_EQ(TypeOf("back\\slash"), SaveType::String);  // a backslash not starting \u is kept
}

TEST_F(PlayerPrefsDictTest, KnownKeysAlreadyInTheStoreAreTypedOnFirstUse) {
    // These writes go around PlayerPrefsDict, so ToSimpleJson below is its first use and has to
    // find the known keys itself. "Unlisted" is in the store too but gets no type.
    engine::PlayerPrefs::SetFloat("RemainTime", 3.0f);
    engine::PlayerPrefs::SetString("GiftNextTimeStr", "x");
    engine::PlayerPrefs::SetInt("Unlisted", 1);
    EXPECT_EQ(PlayerPrefsDict::ToSimpleJson(), R"({"RemainTime":1,"GiftNextTimeStr":2,"stamp":0})");
}

TEST_F(PlayerPrefsDictTest, DeletingKeys) {
    PlayerPrefsDict::SetInt("a", 1);
    PlayerPrefsDict::SetInt("b", 2);
    engine::PlayerPrefs::SetInt("untyped", 3);
    PlayerPrefsDict::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefsDict::HasKey("a"));
    EXPECT_FALSE(Typed("a"));
    EXPECT_TRUE(Typed("b"));
    PlayerPrefsDict::DeleteAll();
    EXPECT_TRUE(PlayerPrefsDict::dict().empty());
    // DeleteAll empties the whole settings store, including keys that never had a type.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("untyped"));
}

TEST_F(PlayerPrefsDictTest, ValueTextRoundTrip) {
    PlayerPrefsDict::SetInt("i", 7);
    PlayerPrefsDict::SetFloat("f", 0.25f);
    PlayerPrefsDict::SetString("s", "06/15/2024 14:03:09, later");
    const std::string text = PlayerPrefsDict::ToJson();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // It stops at the opening quote of the string value, leaving its exact form open.
    EXPECT_EQ(text.rfind(R"({"i":7,"f":0.25,"s":")", 0), 0u);

    // The values are overwritten but the keys stay, so Parse still knows the type of each one and
    // must restore the value itself.
    PlayerPrefsDict::SetInt("i", 0);
    PlayerPrefsDict::SetFloat("f", 0.0f);
    PlayerPrefsDict::SetString("s", "");
    PlayerPrefsDict::Parse(text);
    EXPECT_EQ(PlayerPrefsDict::GetInt("i"), 7);
    EXPECT_EQ(PlayerPrefsDict::GetFloat("f"), 0.25f);
    EXPECT_EQ(PlayerPrefsDict::GetString("s"), "06/15/2024 14:03:09, later");

    // A number that does not parse sets the key to 0 rather than keeping the earlier 7 and 0.25. A
    // key without a type is ignored.
    PlayerPrefsDict::Parse(R"({"i":x,"f":y,"unknown":3,"stamp":1})");
    EXPECT_EQ(PlayerPrefsDict::GetInt("i"), 0);
    EXPECT_EQ(PlayerPrefsDict::GetFloat("f"), 0.0f);
    EXPECT_FALSE(PlayerPrefsDict::HasKey("unknown"));
}

TEST_F(PlayerPrefsDictTest, TheTypeTableStartsOverAfterAnEngineReset) {
    PlayerPrefsDict::SetInt("a", 1);
    PlayerPrefsDict::SetStampSource([] { return int64_t{9}; });
    engine::PlayerPrefs::DeleteAll();
    // The reset must drop both the table and the stamp source, otherwise the text below would
    // still show "a" or the stamp 9.
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath(data.path());
    EXPECT_EQ(PlayerPrefsDict::ToSimpleJson(), R"({"stamp":0})");
}

}  // namespace
