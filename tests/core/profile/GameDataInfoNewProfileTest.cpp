/*
 * Pins down what a new profile holds, the order and exact bytes in which it is saved, and how
 * starts are counted. The tests load through Instance(), run Init() where a start should be
 * counted, save, and compare the decoded newest copy with expected texts. Those rest on the
 * fixture's clock: 03/07/2024 23:30:15 in UTC, when the local date is already 03/08.
 */
#include <climits>
#include <string>
#include <vector>

#include "ProfileTestUtil.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "decoration/DataBase.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/crypto/Digest.h"
#include "engine/io/FileSystem.h"

namespace {

using profiletest::ProfileTest;
using profiletest::SaveData;

// Joins count copies with commas and none at the end: "0" three times gives "0,0,0", and a count
// of 0 gives an empty text.
std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i > 0 ? "," : "") + piece;
    return text;
}

// Builds the expected tier text from the catalogue, one "name-a,b,c,d" per playable character in
// enum order with semicolons between them. Taking the minimums from there keeps the test valid
// when they are retuned.
std::string MinimumTiers() {
    std::string text;
    for (int i = 0; i < Characters::kPlayableCount; ++i) {
        const auto type = static_cast<Characters::CharacterType>(i);
        const Characters::Model& model = Characters::characterData.at(type);
        text += (i > 0 ? ";" : "") + engine::EnumToString(type) + "-";
        for (int a = 0; a < 4; ++a)
            text += (a > 0 ? "," : "") + std::to_string(model.attributes.at(a).min);
    }
    return text;
}

using NewProfileTest = ProfileTest;

TEST_F(NewProfileTest, WithoutASaveFileStartsWithANewPlayersValues) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // The message must be captured, yet Logged must not find it. That separates an ordinary first
    // start from a lost profile, where the same message has to be found by Logged.
    EXPECT_TRUE(engine::Debug::CapturedContains("InitNew"));
    EXPECT_FALSE(Logged("InitNew")) << "a first start is no error";
    EXPECT_FALSE(profile.IsDirty());
    profile.Save();
    EXPECT_FALSE(profile.IsDirty());
    const SaveData save = NewestSave();

    const std::string utcNow = "03/07/2024 23:30:15";
    const std::string utcToday = "03/07/2024 00:00:00";
    // The late hour puts the local date one day ahead of UTC, so a field filled from the wrong one
    // of the two shows the wrong day.
    const std::string localToday = "03/08/2024 00:00:00";
    struct Case {
        const char* key;
        std::string text;
    };
    // "<absent>" means that the key is not in the table at all, unlike an empty text, where the
    // key is written without content. Both mission progress keys are absent because their sets are
    // -1.
    const std::vector<Case> cases = {
        {"AmountOfCoins", "500"},
        {"AmountOfKeys", "5"},
        {"HighestScore", "0"},
        {"RaceHighestScore", "100000"},
        {"CurrentCharacter", "0"},
        {"CurrentMissionSet", "-1"},
        {"CurrentMissionSetProgress", "<absent>"},
        {"CurrentSideMissionSet", "-1"},
        {"CurrentSideMissionSetProgress", "<absent>"},
        {"SliverChestContainerCount", "99"},
        {"DayFreeVideoGetCoinAmount", "8"},
        {"AttributeFreeViewCount", "4"},
        {"LotteryRemainCount", "2"},
        {"GameOverTryShowCount", "3"},
        {"OneFreeTimeOpenGoldChest", "1"},
        {"OptionSound", "True"},
        {"OptionEffect", "True"},
        {"HadShowSpecialTrack", "True"},
        {"FirstGameOverNoRemind", "True"},
        {"BoxVideoCoin", "True"},
        {"BoxVideoGem", "False"},
        {"MenuSliderShow", "False"},
        {"IsFirstOpenKey", "False"},
        {"IsNewPlayer", "False"},
        {"CurrentTrialProgress", "0,0,0"},
        {"CurrentTrialIndex", "-1"},
        {"UnlockingHelmetTypes", "normal"},
        {"CurrentHelmet", "notset"},
        {"UnlockingJigsawStatus", Repeat("0", 9)},
        {"CollectedCharacterTokens", Repeat("0", 57)},
        {"AchievementProgress", Repeat("0", 25)},
        {"AchievementReward", Repeat("False", 25)},
        {"AchievementNotify", Repeat("False", 25)},
        {"CharacterAttribute", MinimumTiers()},
        {"CharacterThemesUnlocked", ""},
        {"CharacterLastSelectedThemes", ""},
        {"UnlockedHelmetTypes", ""},
        {"PendingRewards", ""},
        {"NewTopRunData", "<absent>"},
        {"FirstInstallDate", "01/01/0001 00:00:00"},
        {"LastSubscriptionDate", utcToday},  // the daily check counts UTC days
        {"IsTodyBoxVideo", localToday},
        {"CollectPopupClick", "03/07/2024 00:00:00"},
        {"LastAttributerFreeViewDate", utcToday},
        {"LastOpenFreeGoldChestDate", utcToday},
        {"LastGameOverTryShowDate", utcToday},
        {"SliverChestOpenTime", utcNow},
        {"UpdateDateTime", utcNow},
        {"LastPlayTime", utcNow},
        {"LotteryLastDateTime", utcNow},
        {"DecorateDataBase", Cultivate::DataBase::Instance().Save()},
        {"PlayerPrefsDict", R"({"stamp":0})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(save.Text(c.key), c.text) << c.key;

    using Pair = std::pair<std::string, int32_t>;
    EXPECT_EQ(save.format, 1);
    // Four stocks are written even at 0. flypack is not among them, so it appears in a save only
    // once the profile has an entry for it.
    EXPECT_EQ(save.stocks,
              (std::vector<Pair>{{"helmet", 0}, {"headsprint", 0}, {"sliverChest", 0}, {"scorebooster", 0}}));
    EXPECT_EQ(save.tokens, (std::vector<Pair>{{"CM", 0}, {"DM", 0}, {"DC", 0}, {"FP", 0}}));
}

TEST_F(NewProfileTest, TheKeyTableFollowsTheFixedWritingOrder) {
    GameDataInfo::Instance().Save();
    std::vector<std::string> names;
    // Names are collected in file order, so the comparison below fails for a key in the wrong
    // place as well as for a missing or extra one.
    for (const auto& [key, text] : NewestSave().keys)
        names.push_back(key);
    std::vector<std::string> expected = profiletest::SaveOrder();
    std::erase(expected, "CurrentMissionSetProgress");
    std::erase(expected, "CurrentSideMissionSetProgress");
    EXPECT_EQ(names, expected) << "keys 8 and 83 are left out while their sets are -1, key 54 always";
}

TEST_F(NewProfileTest, TheFirstStartMarksTheInstallAndCountsTheStart) {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.Init();
    EXPECT_TRUE(profile.IsDirty());
    profile.SaveIfDirty();
    EXPECT_FALSE(profile.IsDirty());
    const SaveData save = NewestSave();
    EXPECT_EQ(save.Text("IsFirstOpenKey"), "True");
    EXPECT_EQ(save.Text("IsFirstOpenUpdate"), "True");
    EXPECT_EQ(save.Text("ExchangePlayerPref"), "True");
    EXPECT_EQ(save.Text("IsNewPlayer"), "True");
    EXPECT_EQ(save.Text("FirstInstallDate"), "03/07/2024 23:30:15");
    EXPECT_EQ(save.Text("OpenAppCount"), "1");
    EXPECT_EQ(save.Text("OpenAppCountPerDay"), "1");

    // The next start keeps the install date and counts on.
    Restart();
    // Two days later an install date that was wrongly set again would read 03/09/2024. The saved
    // IsFirstOpenKey, now True, tells Init that this is no first start.
    engine::Clock::Advance(engine::TimeSpan::FromDays(2));
    GameDataInfo& later = GameDataInfo::Instance();
    EXPECT_FALSE(later.IsDirty());
    later.Init();
    EXPECT_TRUE(later.IsDirty());
    later.Save();
    const SaveData next = NewestSave();
    EXPECT_EQ(next.Text("FirstInstallDate"), "03/07/2024 23:30:15");
    EXPECT_EQ(next.Text("OpenAppCount"), "2");
    EXPECT_EQ(next.Text("IsNewPlayer"), "True");
}

TEST_F(NewProfileTest, ALaterStartCompletesTheDialogueOnceTheFirstFurnitureIsBought) {
    // IsFirstOpenKey is True so that Init treats this as a later start. The flag is checked before
    // and after Init because the dialogue must be completed by Init and not by the load.
    WriteCopy(0, Keys({{"IsFirstOpenKey", "True"},
                       {"DialogueCompleted", "False"},
                       {"DecorateDataBase", "1,0,0,0,0?1001,True?1000,1001?1000,2?10001?2?1000,-1"}}));
    GameDataInfo& profile = GameDataInfo::Instance();
    EXPECT_FALSE(GameDataInfoTestAccess::DialogueCompleted(profile));
    profile.Init();
    EXPECT_TRUE(GameDataInfoTestAccess::DialogueCompleted(profile));
}

TEST_F(NewProfileTest, TheSavedBytesOfAKnownProfileAreStable) {
    // The known profile's pairs in writing order, without key 54: the bytes a save must give.
    const SaveData known = profiletest::KnownProfile();
    SaveData expected = known;
    expected.keys.clear();
    for (const std::string& name : profiletest::SaveOrder())
        expected.keys.emplace_back(name, known.Text(name));
    std::vector<std::vector<uint8_t>> saved;
    // The second run repeats the load and save after a restart, so anything left over from the
    // first run, or any unstable order in a container, would change the bytes.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Restart();
        for (const std::string& name : Files())
            engine::FileSystem::Remove(data.File(name));
        WriteCopy(0, profiletest::Encode(profiletest::KnownProfile()));
        GameDataInfo::Instance().Save();
        const std::vector<uint8_t> bytes = NewestData();
        saved.push_back(bytes);
        // This compares the save with the test's own encoder. The fixed digest after it also
        // catches a layout change made to both sides at once, which this comparison would miss.
        EXPECT_EQ(bytes, profiletest::Encode(expected));
        // A change of the layout shows here first; change the digest only for an intended change.
        EXPECT_EQ(engine::Digest::ToHex(engine::Digest::Sha1(bytes.data(), bytes.size()).data(), 20),
                  "db640c817ef0fc87fa7b6809982f5f61848cb804");
    }
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1], saved[0]) << "a second process saves the same bytes";
}

TEST(GameDataInfoAddSaturated, StopsAtTheEndsOfTheIntegerRange) {
    struct Case {
        int value;
        int amount;
        int sum;
    };
    // Signed overflow is undefined in C++, so the sum has to be limited before it leaves the int
    // range: INT_MAX - 5 plus INT_MAX stays at INT_MAX. Large operands alone must not trigger the
    // limit, as INT_MAX plus INT_MIN is exactly -1.
    const Case cases[] = {
        {1, 2, 3},
        {5, -10, -5},
        {0, INT_MAX, INT_MAX},
        {1, INT_MAX, INT_MAX},
        {INT_MAX - 5, INT_MAX, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {INT_MIN, -1, INT_MIN},
        {-10, INT_MIN, INT_MIN},
        {INT_MAX, INT_MIN, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameDataInfo::AddSaturated(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
    }
}

TEST_F(NewProfileTest, TheStartCounterSaturatesInsteadOfOverflowing) {
    // The total starts at the largest 32-bit int and must stay there, since a wrapped counter
    // would turn negative. The daily counter goes from 7 to 8 in the same Init, which proves that
    // the start was counted.
    WriteCopy(
        0, Keys({{"IsFirstOpenKey", "True"}, {"OpenAppCount", "2147483647"}, {"OpenAppCountPerDay", "7"}}));
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.Init();
    profile.Save();
    EXPECT_EQ(NewestSave().Text("OpenAppCount"), "2147483647");
    EXPECT_EQ(NewestSave().Text("OpenAppCountPerDay"), "8");
}

}  // namespace
