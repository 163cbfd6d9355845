/*
 * Checks that a profile written as bytes, loaded through GameDataInfo and saved again comes back
 * with the same contents, and what a load makes of keys that are missing or disagree. A test
 * places a copy on disk with WriteCopy(), lets Instance() load it, calls Save() and reads the
 * result back as SaveData. The copy has to be written before the first Instance() call, and
 * Restart() comes before a second load.
 */
#include <string>
#include <utility>
#include <vector>

#include "ProfileTestUtil.h"
#include "core/profile/GameDataInfo.h"
#include "engine/lang/EnumTable.h"

namespace {

using profiletest::ProfileTest;
using profiletest::SaveData;

// Commas go before all entries but the first, so AllFalse(2) gives "False,False" with no comma at
// the end.
std::string AllFalse(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(i > 0 ? "," : "") + "False";
    return text;
}

using RoundTripTest = ProfileTest;

TEST_F(RoundTripTest, SaveThenLoadReturnsEveryKeyUnchanged) {
    const SaveData written = profiletest::KnownProfile();
    const auto& keys = written.keys;
    // The loop below indexes 0 to 120, so a shorter table has to stop the test here.
    ASSERT_EQ(keys.size(), 121u);
    for (int i = 0; i < 121; ++i) {
        EXPECT_EQ(keys[static_cast<size_t>(i)].first, engine::EnumToString(static_cast<GameDataInfo::Key>(i)))
            << "the table lists the keys in their numbered order";
    }
    WriteCopy(0, profiletest::Encode(written));

    GameDataInfo& profile = GameDataInfo::Instance();
    EXPECT_FALSE(profile.IsDirty());
    EXPECT_FALSE(Logged("")) << "a whole profile loads without a warning";
    profile.Save();
    const SaveData read = NewestSave();

    // Compared by name, not by position, because a save writes its keys in another order than
    // their numbers.
    for (const auto& [key, text] : keys) {
        if (key == "NewTopRunData") {
            EXPECT_EQ(read.Find(key), nullptr) << "key 54 is never written";
        } else {
            EXPECT_EQ(read.Text(key), text) << key;
        }
    }
    EXPECT_EQ(read.keys.size(), 120u);
    EXPECT_EQ(read.stocks, written.stocks);
    EXPECT_EQ(read.tokens, written.tokens);

    // And once more through a new start: the second file is the first one again.
    Restart();
    GameDataInfo::Instance().Save();
    // Both lists come from a save, so their order has to match here too.
    EXPECT_EQ(NewestSave().keys, read.keys);
}

TEST_F(RoundTripTest, DatesReadBackAsTheSameInstantOfUnspecifiedKind) {
    // The month comes first in the text: 03/07 is 7 March.
    WriteCopy(0, Keys({{"LastPlayTime", "03/07/2024 18:05:09"}}));
    const engine::DateTime read = GameDataInfoTestAccess::LastPlayTime(GameDataInfo::Instance());
    EXPECT_EQ(read, engine::DateTime(2024, 3, 7, 18, 5, 9));
    EXPECT_EQ(read.Kind(), engine::DateTimeKind::Unspecified);
}

TEST_F(RoundTripTest, ATaskSetWithoutProgressWritesAnEmptyEntryThatLoadsAsNone) {
    WriteCopy(0, Keys({{"CurrentMissionSet", "0"}, {"CurrentSideMissionSet", "-1"}}));
    GameDataInfo::Instance().Save();
    const SaveData save = NewestSave();
    // Text() gives "<absent>" for a missing key, so "" proves that set 0 wrote its entry, while
    // set -1 wrote none.
    EXPECT_EQ(save.Text("CurrentMissionSetProgress"), "");
    EXPECT_EQ(save.Find("CurrentSideMissionSetProgress"), nullptr);
    Restart();
    GameDataInfo::Instance().Save();
    EXPECT_EQ(NewestSave().Text("CurrentMissionSetProgress"), "");
}

TEST_F(RoundTripTest, MissingKeysTakeTheirLoadDefaults) {
    // An older file that lacks most keys: the load defaults, not the new-profile values.
    WriteCopy(0, Keys({{"AmountOfKeys", "3"}}));
    GameDataInfo::Instance().Save();
    const SaveData save = NewestSave();
    EXPECT_EQ(save.Text("AmountOfCoins"), "0") << "a file without key 0 holds no coins";
    EXPECT_EQ(save.Text("AmountOfKeys"), "3");
    EXPECT_EQ(save.Text("MenuSliderShow"), "True");
    // The clock stands at 23:30 UTC on the 7th and the device at 01:30 on the 8th, so a local date
    // would show 03/08.
    EXPECT_EQ(save.Text("LastSubscriptionDate"), "03/07/2024 00:00:00") << "UTC today's date on load";
    EXPECT_EQ(save.Text("UnlockingHelmetTypes"), "normal");
    EXPECT_EQ(save.Text("CurrentHelmet"), "notset");
    EXPECT_EQ(save.Text("PlayerPrefsDict"), R"({"stamp":0})");
}

TEST_F(RoundTripTest, AChosenHelmetIsDroppedWhileTheFirstHelmetIsStillBeingAssembled) {
    WriteCopy(0, Keys({{"UnlockingHelmetTypes", "normal"}, {"CurrentHelmet", "rome"}}));
    GameDataInfo::Instance().Save();
    EXPECT_EQ(NewestSave().Text("CurrentHelmet"), "notset");
}

TEST_F(RoundTripTest, AnnouncedAchievementsIncludeEveryClaimedOne) {
    WriteCopy(0, Keys({{"AchievementReward", "True,False,True"}, {"AchievementNotify", "False,True"}}));
    GameDataInfo::Instance().Save();
    const SaveData save = NewestSave();
    EXPECT_EQ(save.Text("AchievementReward"), "True,False,True," + AllFalse(22));
    // Entry 0 was claimed but not announced and entry 2 lacks an announcement, so both turn True;
    // entry 1 keeps its own True. The 22 added entries fill the list to 25.
    EXPECT_EQ(save.Text("AchievementNotify"), "True,True,True," + AllFalse(22));
}

}  // namespace
