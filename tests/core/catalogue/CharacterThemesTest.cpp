/*
 * Loads small outfit files written by the tests and checks what lands in the static outfit table,
 * then checks the colour and record conversions on their own. The loading tests share one route:
 * build nested JSON text, write it to a temporary resource folder, call LoadFile and query the
 * table by character. Because the table is static, the fixture empties it before each loading
 * test. The last two tests touch neither files nor the table.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CatalogueTestUtil.h"
#include "core/catalogue/CharacterThemes.h"

namespace {

using CharacterType = Characters::CharacterType;
using cataloguetest::TempResourcesTest;

// Gives one outfit as JSON text, not as an object, because the file stores each outfit as a string
// inside its character's array. The title comes from the priority, so Outfit(100, 2) is titled
// "t2" and can be recognised after loading. buttonIconColor is left out on purpose of the default
// check below.
std::string Outfit(int price, int priority) {
    return nlohmann::ordered_json{{"price", price},
                                  {"unlockType", 1},
                                  {"buttonBgColor", {{"r", 1}, {"g", 2}, {"b", 3}, {"a", 4}}},
                                  {"s_title", "t" + std::to_string(priority)},
                                  {"uiPriority", priority}}
        .dump();
}

class CharacterThemesFileTest : public TempResourcesTest {
protected:
    void SetUp() override {
        TempResourcesTest::SetUp();
        // Entries left by an earlier test would otherwise still answer lookups here.
        CharacterThemes::characterCustomThemes.clear();
    }
};

TEST_F(CharacterThemesFileTest, LoadsEachCharactersOutfitsInOrder) {
    nlohmann::ordered_json root;
    // The text is nested three deep: each outfit is a string, the array of them is dumped to a
    // string, and the root holding that string is dumped to the file.
    root["pirate"] = nlohmann::ordered_json::array({Outfit(100, 2), Outfit(200, 1), Outfit(300, 3)}).dump();
    root["slick"] = "not an array";
    // The path is looked up without regard to case.
    WriteResource("text/characters/Themes.json", root.dump());

    ASSERT_TRUE(CharacterThemes::LoadFile());
    const std::vector<CharacterTheme>* list =
        CharacterThemes::TryGetCustomThemesForChar(CharacterType::pirate);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0].price, 100);
    EXPECT_EQ((*list)[0].unlockType, 1);
    EXPECT_EQ((*list)[0].buttonBgColor, engine::Color32(1, 2, 3, 4));
    EXPECT_EQ((*list)[0].buttonIconColor, engine::Color32());
    EXPECT_EQ((*list)[0].s_title, "t2");
    // The priorities were written as 2, 1, 3 and the second entry still has 1, so the loader keeps
    // array order and does not sort by uiPriority.
    EXPECT_EQ((*list)[1].uiPriority, 1);

    // A value that is not an array gives an empty list; a character without an entry has none.
    ASSERT_NE(CharacterThemes::TryGetCustomThemesForChar(CharacterType::slick), nullptr);
    EXPECT_TRUE(CharacterThemes::TryGetCustomThemesForChar(CharacterType::slick)->empty());
    EXPECT_EQ(CharacterThemes::TryGetCustomThemesForChar(CharacterType::frank), nullptr);

    // Index 0 is the default outfit; index i is entry i - 1.
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(CharacterType::pirate, 0), nullptr);
    // With three outfits, index 3 reads entry 2, priced 300. Index 4 is past the end and gives
    // null, as do negative indices and characters without a list.
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(CharacterType::pirate, 3)->price, 300);
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(CharacterType::pirate, 4), nullptr);
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(CharacterType::pirate, -1), nullptr);
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(CharacterType::frank, 1), nullptr);
}

TEST_F(CharacterThemesFileTest, ABadFileLeavesTheTableAsItWas) {
    WriteResource("Text/Characters/themes.json", R"({"frank":"[]"})");
    ASSERT_TRUE(CharacterThemes::LoadFile());
    // In the first text "frank" is valid, but "Pirate" differs in case from the enumerator, and
    // that one name rejects the whole file.
    for (const char* text : {R"({"frank":"[]","Pirate":"[]"})", "[1,2]", "", "{broken"}) {
        SCOPED_TRACE(text);
        WriteResource("Text/Characters/themes.json", text);
        EXPECT_FALSE(CharacterThemes::LoadFile());
        EXPECT_EQ(CharacterThemes::characterCustomThemes.size(), 1u);
    }
}

TEST(CharacterThemeColours, TextFormsFollowTheirRules) {
    struct Case {
        const char* text;
        engine::Color32 colour;
    };
    // Fewer than four parts give all zeros, and parts after the fourth are ignored. A part that is
    // not a number or lies outside 0 to 255 becomes 0 without disturbing the others, so
    // "300,-1,2,3" gives 0, 0, 2, 3. Spaces around a number are accepted.
    const Case cases[] = {
        {"10,20,30,40", {10, 20, 30, 40}}, {"10,20,30", {0, 0, 0, 0}},  {"", {0, 0, 0, 0}},
        {"10,x,30,40", {10, 0, 30, 40}},   {"1,2,3,4,5", {1, 2, 3, 4}}, {" 7 ,8,9,255", {7, 8, 9, 255}},
        {"300,-1,2,3", {0, 0, 2, 3}},      {",,,", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterTheme::StringToColor32(c.text), c.colour) << c.text;
    }
    EXPECT_EQ(CharacterTheme::Color32ToString({255, 0, 17, 128}), "255,0,17,128");
}

TEST(CharacterThemeRecord, RoundTripsAndKeepsAbsentMembers) {
    CharacterTheme theme;
    theme.price = 40;
    theme.unlockType = 2;
    theme.buttonBgColor = {9, 8, 7, 6};
    theme.s_title = "Outfit";
    theme.uiPriority = 5;
    CharacterTheme copy;
    copy.Parse(theme.ToJson());
    EXPECT_EQ(copy.ToJson(), theme.ToJson());

    // Parsing over a filled record changes only the members present: price goes from 40 to 41
    // while uiPriority stays 5.
    copy.Parse(R"({"price":41})");
    EXPECT_EQ(copy.price, 41);
    EXPECT_EQ(copy.uiPriority, 5);
}

}  // namespace
