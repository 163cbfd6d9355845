/*
 * Drives the shared Cultivate::DataBase through loads and saves of its progress text, whose fields
 * are split by question marks and whose lists are split by commas. The instance outlives a single
 * load, so the tests put it into a known state first, then compare the saved text or the level.
 */
#include "decoration/DataBase.h"
#include "support/EngineTest.h"

namespace {

using DataBaseTest = testsupport::EngineTest;

TEST_F(DataBaseTest, ProgressTextRoundTrips) {
    Cultivate::DataBase& db = Cultivate::DataBase::Instance();
    const std::string text = "1,0,0,0,0?1001,True,1002,False?1000,1001?1000,3?10001?2?1000,1002";
    db.Load(text);
    EXPECT_EQ(db.Save(), text);
    EXPECT_EQ(db.Level(), 2);
    EXPECT_EQ(db.currentRoom, 10001);
    EXPECT_FALSE(db.HasFurnitureCatecogyPurchased(1000));
    // The saved text shows how this input is normalised: "true" becomes "True", the pair "1100,x"
    // is dropped, and an empty seventh field is written.
    db.Load("2,1?1001,true?1000,1001?1000,2,1100,x?20001?4.6");
    EXPECT_TRUE(db.HasFurnitureCatecogyPurchased(1000));
    EXPECT_FALSE(db.HasFurnitureCatecogyPurchased(1100)) << "a pair that does not read is skipped";
    EXPECT_EQ(db.Level(), 4);
    EXPECT_EQ(db.Save(), "2,1?1001,True?1000,1001?1000,2?20001?4.6?");
}

TEST_F(DataBaseTest, ANewPlayersProgressReadsBackAsSaved) {
    // A profile saved before any room opened holds an empty room list.
    Cultivate::DataBase& db = Cultivate::DataBase::Instance();
    db.InitNew();
    db.furnitureCategorySwitch[1000] = 3;
    const std::string saved = db.Save();
    // Wiping the switch makes the later count depend on the saved text alone.
    db.InitNew();
    db.Load(saved);
    EXPECT_EQ(db.Save(), saved);
    EXPECT_EQ(db.furnitureCategorySwitch.count(1000), 1u) << saved;
    EXPECT_FALSE(Logged("does not read")) << saved;
}

TEST_F(DataBaseTest, UnreadableProgressStartsNew) {
    Cultivate::DataBase& db = Cultivate::DataBase::Instance();
    for (const char* text :
         {"", "1,0?1001,True?1000,1001?1000,3?10001", "x,0?a?b?c?10001?2?", "1?a?b?c?room?2"}) {
        // A good load comes first, so an empty map proves the bad text reset it.
        db.Load("1,0,0?1001,True?1000,1001?1000,3?10001?2?");
        db.Load(text);
        EXPECT_TRUE(db.furnitureCategorySwitch.empty()) << text;
        EXPECT_EQ(db.Level(), 1) << text;
    }
}

TEST(DataBaseLevel, ReadsTheStoredLevelOfAText) {
    struct Case {
        const char* text;
        int level;
    };
    // The level needs six fields and a readable pair in the fourth; 7.9 is cut to 7 and 1E+30 is
    // capped.
    const Case cases[] = {
        {"", 1},
        {"1?a?b?1000,3?10001", 1},
        {"1?a?b??10001?7.9?", 1},
        {"1?a?b?x,y?10001?7.9?", 1},
        {"1?a?b?1000,3?10001?7.9?", 7},
        {"1?a?b?1000,3?10001?oops?", 1},
        {"1?a?b?1000,3?10001?1E+30?", 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cultivate::DataBase::LoadLevel(c.text), c.level) << c.text;
}

}  // namespace
