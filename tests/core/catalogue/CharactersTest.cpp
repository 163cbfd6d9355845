/*
 * Checks how character records move between JSON text and the static catalogue, in both
 * directions. The loading tests write a file into a temporary resource folder, call LoadFile, and
 * inspect both the map of records and the vector that keeps their order. The authoring tests go
 * the other way, sending the written catalogue to a temporary data folder and restoring the shared
 * catalogue afterwards. The remaining tests cover the id mapping and a single record's round trip,
 * and need no files.
 */
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CatalogueTestUtil.h"
#include "core/catalogue/Characters.h"
#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"

namespace {

using CharacterType = Characters::CharacterType;
using cataloguetest::TempResourcesTest;

// A record sits in the catalogue file as a string containing JSON, so it is dumped here and then
// escaped again when the root is dumped. Passing the object itself would be refused by the loader,
// as the "record not a text" case below shows.
std::string Record(const nlohmann::ordered_json& obj) {
    return obj.dump();
}

// Starts each test with an empty catalogue. The map and the order vector describe the same
// characters, so they are cleared together; clearing one alone would leave them disagreeing.
class CharactersFileTest : public TempResourcesTest {
protected:
    void SetUp() override {
        TempResourcesTest::SetUp();
        Characters::characterData.clear();
        Characters::characterOrder.clear();
    }
    void WriteCatalogue(const nlohmann::ordered_json& root) {
        WriteResource("Text/Characters/data.json", root.dump());
    }
};

TEST_F(CharactersFileTest, RecordsFillTheirFieldsAndMissingMembersStayEmpty) {
    nlohmann::ordered_json root;
    // The second attribute gives only its type, to show that members left out of a nested record
    // keep their defaults too. Writing frank ahead of slick lets the last check tell file order
    // from enum order.
    root["frank"] = Record({{"s_name", "Character_frank"},
                            {"modelName", "char_frank"},
                            {"Price", 4000},
                            {"unlockType", 1},
                            {"freeReviveCount", 1},
                            {"girl", true},
                            {"attributes",
                             {{{"type", 0},
                               {"min", 1},
                               {"max", 6},
                               {"s_decription", "d"},
                               {"icon", "i"},
                               {"iconInBtnIcon", "b"}},
                              {{"type", 3}}}}});
    root["slick"] = Record({{"Price", 0}});
    WriteCatalogue(root);

    ASSERT_TRUE(Characters::LoadFile());
    const Characters::Model& frank = Characters::characterData.at(CharacterType::frank);
    EXPECT_EQ(frank.s_name, "Character_frank");
    EXPECT_EQ(frank.modelName, "char_frank");
    EXPECT_EQ(frank.Price, 4000);
    EXPECT_EQ(frank.unlockType, Characters::UnlockType::coins);
    EXPECT_EQ(frank.freeReviveCount, 1);
    EXPECT_TRUE(frank.girl);
    ASSERT_EQ(frank.attributes.size(), 2u);
    EXPECT_EQ(frank.attributes[0].type, AttributeType::CM);
    EXPECT_EQ(frank.attributes[0].min, 1);
    EXPECT_EQ(frank.attributes[0].max, 6);
    EXPECT_EQ(frank.attributes[0].s_decription, "d");
    EXPECT_EQ(frank.attributes[0].icon, "i");
    EXPECT_EQ(frank.attributes[0].iconInBtnIcon, "b");
    // Type 3 sits at position 1 here, so the loader keeps attributes in the order written and does
    // not place them by type.
    EXPECT_EQ(frank.attributes[1].type, AttributeType::FP);
    EXPECT_EQ(frank.attributes[1].max, 0);

    const Characters::Model& slick = Characters::characterData.at(CharacterType::slick);
    EXPECT_FALSE(slick.girl);
    EXPECT_TRUE(slick.s_name.empty());
    EXPECT_TRUE(slick.attributes.empty());
    // A record that names no unlock kind is read as free.
    EXPECT_EQ(slick.unlockType, Characters::UnlockType::free);

    // File order, not enum order.
    EXPECT_EQ(Characters::characterOrder,
              (std::vector<CharacterType>{CharacterType::frank, CharacterType::slick}));
}

TEST_F(CharactersFileTest, MembersOfTheWrongKindAreLoggedAndIgnored) {
    nlohmann::ordered_json root;
    // Price is a string, girl is a number instead of a boolean, and 9 matches no unlock kind. Each
    // of the three falls back to its default, while s_name beside them is still read and the load
    // as a whole succeeds.
    root["lee"] = Record({{"Price", "cheap"}, {"girl", 1}, {"unlockType", 9}, {"s_name", "Character_lee"}});
    WriteCatalogue(root);

    ASSERT_TRUE(Characters::LoadFile());
    const Characters::Model& lee = Characters::characterData.at(CharacterType::lee);
    EXPECT_EQ(lee.Price, 0);
    EXPECT_FALSE(lee.girl);
    EXPECT_EQ(lee.unlockType, Characters::UnlockType::free);
    EXPECT_EQ(lee.s_name, "Character_lee");
    EXPECT_TRUE(Logged("\"Price\" is not an integer"));
    EXPECT_TRUE(Logged("\"unlockType\" is not a known value"));
}

TEST_F(CharactersFileTest, ABadFileLeavesTheCatalogueAsItWas) {
    nlohmann::ordered_json good;
    good["slick"] = Record({{"Price", 0}});
    WriteCatalogue(good);
    // This load sets the state that each failing load below must preserve: slick alone, in both
    // the map and the order vector.
    ASSERT_TRUE(Characters::LoadFile());

    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    };
    // Names must match an enumerator exactly, so neither "Slick" nor the number "0" is accepted.
    // One bad name refuses the file even when a good record comes before it. An empty object is
    // treated as an error, not as a catalogue without characters.
    const std::vector<Case> cases = {
        {"unknown name", R"({"frank":"{}","Slick":"{}"})", "\"Slick\" is not a member of CharacterType"},
        {"number as name", R"({"0":"{}"})", "\"0\" is not a member of CharacterType"},
        {"record not a text", R"({"frank":{"Price":1}})", "is not a JSON text"},
        {"not an object", R"(["slick"])", "is not a JSON object"},
        {"empty object", "{}", "is not a JSON object"},
        {"empty file", "", "is missing or empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two cases expect the same message, so without clearing the captured log the later one
        // could pass on the earlier one's output.
        engine::Debug::ClearCaptured();
        WriteResource("Text/Characters/data.json", c.text);
        EXPECT_FALSE(Characters::LoadFile());
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_EQ(Characters::characterOrder, std::vector<CharacterType>{CharacterType::slick});
        EXPECT_EQ(Characters::characterData.size(), 1u);
    }
}

TEST(CharacterIds, FollowTheIdTable) {
    struct Case {
        int type;
        int id;
    };
    // Ids are mostly near type + 1 at the low end, but not by a fixed rule: 16 gives 17, 17 gives
    // 21, and 20 gives 18. Types 26 and 28 both give 27, so an id alone does not always identify a
    // type. 57 gives 0, whereas 99 and -3 come back unchanged.
    const Case cases[] = {{0, 1},   {16, 17}, {17, 21}, {18, 20}, {19, 19}, {20, 18}, {21, 22}, {26, 27},
                          {27, 26}, {28, 27}, {29, 29}, {56, 56}, {57, 0},  {99, 99}, {-3, -3}};
    for (const Case& c : cases) {
        EXPECT_EQ(Characters::GetIdByCharType(static_cast<CharacterType>(c.type)), c.id) << "type " << c.type;
    }
}

TEST(CharacterRecord, RoundTripsThroughItsJson) {
    Characters::Model model;
    model.s_name = "Character_hero";
    model.modelName = "char_hero";
    model.Price = 28000;
    model.unlockType = Characters::UnlockType::coins;
    model.freeReviveCount = 2;
    model.girl = true;
    Characters::CharacterAttribute a;
    a.type = AttributeType::DC;
    a.min = 2;
    a.max = 9;
    a.icon = "x";
    model.attributes = {a};

    Characters::Model copy;
    copy.Parse(model.ToJson());
    // Comparing the two texts covers all that ToJson writes without needing an equality operator
    // on the record.
    EXPECT_EQ(copy.ToJson(), model.ToJson());
    EXPECT_EQ(copy.attributes.at(0).type, AttributeType::DC);
    // A fresh attribute starts as NOTSET, so one that was never given a type is not mistaken for
    // CM, which is 0.
    EXPECT_EQ(Characters::CharacterAttribute().type, AttributeType::NOTSET);
}

// For tests that overwrite the catalogue and write files. It copies the data path and both static
// containers before a test and puts them back after it, since they outlive the test and later
// tests in the same process would otherwise see the replaced values.
class CharactersAuthoringTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        savedDataPath = engine::Application::dataPath();
        savedData = Characters::characterData;
        savedOrder = Characters::characterOrder;
        // The old path was copied above, before this line replaces it. From here on, authoring
        // output goes under the temporary folder.
        engine::Application::SetDataPath(data.path());
    }
    void TearDown() override {
        engine::Application::SetDataPath(savedDataPath);
        Characters::characterData = savedData;
        Characters::characterOrder = savedOrder;
        EngineTest::TearDown();
    }
    std::string savedDataPath;
    std::map<CharacterType, Characters::Model> savedData;
    std::vector<CharacterType> savedOrder;
};

TEST_F(CharactersAuthoringTest, InitWritesFiftySevenEmptyRecordsWithTheFourAttributes) {
    Characters::InitCharacterData();
    const std::string path = data.File("Resources/Text/Characters/data.txt");
    // The file is read back from disk, so the test judges what was written and not what is left in
    // memory.
    auto text = engine::FileSystem::ReadText(path);
    ASSERT_TRUE(text.has_value());
    auto root = nlohmann::ordered_json::parse(*text);
    ASSERT_EQ(root.size(), 57u);
    EXPECT_EQ(root.begin().key(), "slick");
    // Each record is a string inside the root, so it needs a second parse before its members can
    // be reached.
    auto record = nlohmann::json::parse(root["FarmerCow"].get<std::string>());
    ASSERT_EQ(record["attributes"].size(), 4u);
    EXPECT_EQ(record["attributes"][3]["type"], 3);
    // The whole file must be a single line.
    EXPECT_EQ(text->find('\n'), std::string::npos);
}

TEST_F(CharactersAuthoringTest, SaveRefusesAnEmptyCatalogueOrOneHoldingNone) {
    Characters::characterData.clear();
    EXPECT_FALSE(Characters::SaveFile());
    // An empty record for slick is acceptable by itself. Adding none makes the save fail, and
    // erasing it makes the same catalogue save, which shows that the none key is the cause and not
    // the empty record.
    Characters::characterData[CharacterType::slick] = {};
    Characters::characterData[CharacterType::none] = {};
    EXPECT_FALSE(Characters::SaveFile());
    Characters::characterData.erase(CharacterType::none);
    EXPECT_TRUE(Characters::SaveFile());
}

}  // namespace
