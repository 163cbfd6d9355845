/*
 * Checks the StringUtility helpers for bracketed pairs, hex and colours, and the Strings table
 * that is built on LanguageKey names. Strings holds one language at a time in static state and
 * loads a default when asked before any was selected. It reads two formats with different rules: a
 * bracketed text file must set every key and ignores case, while a CSV file may be incomplete and
 * needs exact case.
 */
#include "core/text/Strings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/text/StringUtility.h"
#include "engine/core/Debug.h"
#include "support/ResourceFolder.h"

namespace {

using engine::Color32;

// Resets Strings before and after each test, because its language and texts are static and would
// carry over into the next one.
class StringsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Strings::Reset();
    }
    void TearDown() override {
        Strings::Reset();
        EngineTest::TearDown();
    }
    // Narrower than Logged: the fragment must appear in a message of type Error.
    bool LoggedError(const std::string& fragment) const {
        return engine::Debug::CapturedContains(fragment, engine::LogType::Error);
    }
};

TEST(StringUtilityTest, BracketPairs) {
    struct Case {
        std::string text;
        int start;
        int expectedNext;
        std::optional<std::string> key;
        std::optional<std::string> value;
    };
    // The expected number is where the next search starts. In the first text "[A] one " takes 8
    // characters, so the search goes on at the bracket of [B] and the second one ends at the
    // length, 15. A result of -1 means no pair was found.
    const std::vector<Case> cases = {
        {"[A] one [B] two", 0, 8, "A", "one"},
        {"[A] one [B] two", 8, 15, "B", "two"},
        {"  [ KEY ]  spaced value  ", 0, 25, "KEY", "spaced value"},
        {"[A] ends \\[B] here", 0, 18, "A", "ends \\[B] here"},  // an escaped next bracket: the value runs on
        {"\\[A] x", 0, -1, std::nullopt, std::nullopt},          // an escaped opening bracket ends the search
        {"[A\\] x", 0, -1, std::nullopt, std::nullopt},
        {"no brackets", 0, -1, std::nullopt, std::nullopt},
        {"[open", 0, -1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Both outputs start with leftover text, so the failing cases prove that the function
        // clears them and does not just leave them alone.
        std::optional<std::string> key = "stale";
        std::optional<std::string> value = "stale";
        EXPECT_EQ(StringUtility::GetNextKeyValuePair(c.text, c.start, key, value), c.expectedNext) << c.text;
        EXPECT_EQ(key, c.key) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(StringUtilityTest, HexAndColourTexts) {
    EXPECT_EQ(StringUtility::ToHexString({0x00, 0xAB, 0x7F}, true), "00ab7f");
    EXPECT_EQ(StringUtility::ToHexString({0x00, 0xAB, 0x7F}, false), "00AB7F");
    const Color32 c{10, 20, 30, 255};
    // The channels are written in reverse: {10, 20, 30, 255} gives "255,30,20,10".
    EXPECT_EQ(StringUtility::Color32ToString(c), "255,30,20,10");
    EXPECT_EQ(StringUtility::StringToColor32("255,30,20,10"), c);
    struct Case {
        const char* text;
        std::optional<Color32> expected;
    };
    // Two kinds of bad input differ. Three or five parts give a colour of all zeros, while four
    // parts with one that is no number or lies above 255 give no colour at all.
    for (const Case& k : std::vector<Case>{{"", Color32{0, 0, 0, 0}},
                                           {"1,2,3", Color32{0, 0, 0, 0}},
                                           {"1,2,3,4,5", Color32{0, 0, 0, 0}},
                                           {"1,2,x,4", std::nullopt},
                                           {"1,2,256,4", std::nullopt}}) {
        EXPECT_EQ(StringUtility::StringToColor32(k.text), k.expected) << k.text;
    }
}

TEST_F(StringsTest, LoadsBracketedLanguagesAndChecksCompleteness) {
    // The authored English file is complete.
    EXPECT_EQ(Strings::Get(LanguageKey::ROOM_LIVINGROOM), "Living room");
    // No language was selected, so the lookup above loaded the default by itself and reported
    // that.
    EXPECT_TRUE(Logged("Strings not loaded. Loading default language. Tried to get string: ROOM_LIVINGROOM"));
    EXPECT_EQ(Strings::Get("setting_popup_title"), "Settings");  // names ignore case
    // An unknown name gives no value, which differs from the empty text of a known key that has
    // none.
    EXPECT_EQ(Strings::Get("NO_SUCH_KEY"), std::nullopt);
    EXPECT_FALSE(Strings::Exists("NO_SUCH_KEY"));
    EXPECT_TRUE(Strings::Exists("character_frank"));

    testsupport::ResourceFolder resources;
    // Each of the three files breaks one rule: the first leaves keys unset, the second sets NULL
    // and the third names a key that is not declared.
    resources.Write("Text/partial_locale.txt", "[COVER_UI_PLAYBTN_LABEL] Play");
    resources.Write("Text/withnull_locale.txt", "[NULL] nothing");
    resources.Write("Text/unknown_locale.txt", "[NOT_A_KEY] value");
    EXPECT_FALSE(Strings::SetLanguage("partial"));
    EXPECT_TRUE(LoggedError("Strings.Load: String not set for COVER_UI_SHOP_LABEL"));
    EXPECT_FALSE(Strings::SetLanguage("withnull"));
    EXPECT_TRUE(LoggedError("Strings.Load: String set for NULL"));
    EXPECT_FALSE(Strings::SetLanguage("unknown"));
    // A language that failed is not loaded: asking again fails again.
    for (const char* language : {"partial", "withnull", "unknown", "absent"}) {
        EXPECT_FALSE(Strings::SetLanguage(language)) << language;
        // Guards against a failed name being remembered as the current language, which would make
        // the repeated request look already done.
        EXPECT_FALSE(Strings::SetLanguage(language)) << language << ", asked a second time";
        EXPECT_EQ(Strings::Language(), "") << language;
    }
}

TEST_F(StringsTest, LoadsCsvLanguagesWithExactKeys) {
    // Must come before SetLanguage, because the format decides which resource is looked for and
    // how it is parsed.
    Strings::SetDocumentFormat(Strings::DocumentFormat::CSV);
    ASSERT_TRUE(Strings::SetLanguage("english"));
    EXPECT_EQ(Strings::Get(LanguageKey::CHARACTER_SPIKE), "Spike");

    testsupport::ResourceFolder resources;
    resources.Write("CSV/test_locale.csv", "ROOM_BEDROOM,\"Bed, room\"\nroom_diningroom,ignored\n");
    // Succeeds although just one row matches a key, where the bracketed format would report the
    // missing ones.
    ASSERT_TRUE(Strings::SetLanguage("test"));
    EXPECT_EQ(Strings::Get(LanguageKey::ROOM_BEDROOM), "Bed, room");
    EXPECT_EQ(Strings::Get(LanguageKey::ROOM_DININGROOM), "");  // CSV keys are read with exact case
    EXPECT_FALSE(Strings::SetLanguage("missing"));
    EXPECT_FALSE(Strings::SetLanguage("missing")) << "asked a second time";
    // The message shows how the path is formed: the CSV folder, the language name and the suffix
    // "_locale".
    EXPECT_TRUE(LoggedError("Strings.Load: no resource CSV/missing_locale"));
}

}  // namespace
