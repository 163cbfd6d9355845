/*
 * Feeds the profile saves that are damaged, cut short, locked or out of range, and checks what
 * survives, what falls back to a default and what is written back. A test usually plants copies
 * with WriteCopy, spoils them, loads through Instance(), saves, and decodes the newest copy.
 * Restart() comes between two loads in one test, so that the next Instance() reads the disk again.
 * The log and the folder's file names are checked too, because a loss must be reported and a
 * damaged copy must stay on disk.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ProfileTestUtil.h"
#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "meta/CelebrationReward.h"
#include "support/FileAccessCheck.h"

namespace {

using profiletest::ProfileTest;
using profiletest::SaveData;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

using LoadFailureTest = ProfileTest;

TEST_F(LoadFailureTest, EveryCopyDamagedStartsANewProfileLoudlyAndKeepsTheCopies) {
    // The last argument is the copy's age, so a smaller number means a newer copy: slot 1 with 9
    // is newer than slot 0 with 10. With both damaged, neither can supply the 1234 coins.
    WriteCopy(0, Keys({{"AmountOfCoins", "1234"}, {"IsFirstOpenKey", "True"}}), 10);
    WriteCopy(1, Keys({{"AmountOfCoins", "1234"}, {"IsFirstOpenKey", "True"}}), 9);
    Damage(0);
    Damage(1);

    GameDataInfo& profile = GameDataInfo::Instance();
    EXPECT_TRUE(Logged("InitNew: no copy of the player profile reads"));
    // Falling back to a new profile does not mark it dirty. Init does, since it counts the start,
    // and that gives SaveIfDirty something to write.
    EXPECT_FALSE(profile.IsDirty());
    profile.Init();
    EXPECT_TRUE(profile.IsDirty());
    profile.SaveIfDirty();

    const SaveData save = NewestSave();
    // 500 coins and 5 keys are a new player's amounts, and the single start comes from the Init
    // call above. 1234 here would mean that a damaged copy had been read after all.
    EXPECT_EQ(save.Text("AmountOfCoins"), "500");
    EXPECT_EQ(save.Text("AmountOfKeys"), "5");
    EXPECT_EQ(save.Text("OpenAppCount"), "1");
    // The damaged copies are still on disk, out of the rotation, for whoever wants them back.
    const std::vector<std::string> files = Files();
    EXPECT_TRUE(Contains(files, "playerdata.0.damaged")) << ::testing::PrintToString(files);
    EXPECT_TRUE(Contains(files, "playerdata.1.damaged"));
    // The plain names exist again because the new save wrote two copies, into slots 0 and 1, which
    // became free when the damaged files were renamed.
    EXPECT_TRUE(Contains(files, "playerdata.0"));
    EXPECT_TRUE(Contains(files, "playerdata.1"));
}

TEST_F(LoadFailureTest, ADamagedNewestCopyFallsBackToTheOlderOne) {
    // Slot 1 is newer (age 5 against 10) and holds 200 coins. Once it is damaged, the load has to
    // go on to slot 0, so 100 is the amount expected in the next save.
    WriteCopy(0, Keys({{"AmountOfCoins", "100"}}), 10);
    WriteCopy(1, Keys({{"AmountOfCoins", "200"}}), 5);
    Damage(1);

    GameDataInfo& profile = GameDataInfo::Instance();
    EXPECT_FALSE(Logged("InitNew"));
    EXPECT_TRUE(Logged("loaded the older copy"));
    // Save writes without Init having run first, so the amounts saved are just those that were
    // loaded.
    profile.Save();
    EXPECT_EQ(NewestSave().Text("AmountOfCoins"), "100");
    const std::vector<std::string> files = Files();
    EXPECT_TRUE(Contains(files, "playerdata.1.damaged")) << ::testing::PrintToString(files);
    // The save went to the slots after the copy that loaded; the damaged one was never overwritten.
    EXPECT_TRUE(Contains(files, "playerdata.1"));
    EXPECT_TRUE(Contains(files, "playerdata.2"));
}

TEST_F(LoadFailureTest, ACopyThatVerifiesButIsCutShortCountsAsDamaged) {
    WriteCopy(0, Keys({{"AmountOfCoins", "100"}}), 10);
    std::vector<uint8_t> cut = Keys({{"AmountOfCoins", "200"}, {"AmountOfKeys", "9"}});
    // The last 12 bytes go before WriteCopy stores the data, so the copy passes its integrity
    // check and the fault shows only when the key table is parsed. The load must then treat it
    // like a damaged copy and take slot 0, although slot 1 is newer.
    cut.resize(cut.size() - 12);
    WriteCopy(1, cut, 5);

    GameDataInfo::Instance().Save();
    EXPECT_EQ(NewestSave().Text("AmountOfCoins"), "100");
    EXPECT_TRUE(Logged("its key table does not read"));
    EXPECT_TRUE(Contains(Files(), "playerdata.1.damaged"));
}

TEST_F(LoadFailureTest, ADamagedCopyKeptAsideTwiceGetsAFreshName) {
    WriteCopy(3, Keys({{"AmountOfCoins", "1"}}));
    Damage(3);
    // No save follows this load, so the renaming to playerdata.3.damaged is done by loading alone.
    // After the restart the same slot is damaged again while that name is taken, and the second
    // file gets the suffix -2 instead of replacing the first.
    GameDataInfo::Instance();
    Restart();
    WriteCopy(3, Keys({{"AmountOfCoins", "1"}}));
    Damage(3);
    GameDataInfo::Instance().Save();
    const std::vector<std::string> files = Files();
    EXPECT_TRUE(Contains(files, "playerdata.3.damaged")) << ::testing::PrintToString(files);
    EXPECT_TRUE(Contains(files, "playerdata.3.damaged-2"));
    EXPECT_EQ(NewestSave().Text("AmountOfCoins"), "500");
}

TEST_F(LoadFailureTest, OneEntryThatDoesNotReadTakesItsDefaultAndTheRestIsKept) {
    // One entry that cannot be parsed: the text planted under the key, and the text the next save
    // must hold for it.
    struct Case {
        const char* key;
        const char* text;
        const char* saved;
    };
    // A dropped entry takes its field's plain default, which need not be a new player's value:
    // coins become 0, not 500. One bad item rejects a whole list, so "1,x,3" gives 25 zeros and
    // not 1,0,3. An enum is read by name, so the number 42 is no helmet, and an unreadable date
    // becomes the current time of the test clock.
    const std::vector<Case> cases = {
        {"AmountOfCoins", "12x", "0"},
        {"TopRunHadUp", "yes", "False"},
        {"LastPlayTime", "13/45/2024 99:00:00", "03/07/2024 23:30:15"},
        {"AchievementProgress", "1,x,3", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
        {"UnlockingHelmetTypes", "Rome", "normal"},
        {"CurrentHelmet", "42", "notset"},
        {"CurrentMissionSetProgress", "1,,2", ""},
        {"PendingRewards", "CharacterUnlock,character,0,nobody,0,notset,None,flypack,CM,1,0,5,", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Restart();
        // Saves from the previous round would compete with the copy planted below, and its log
        // lines would satisfy the "does not read" check, so both are cleared for each case.
        for (const std::string& name : Files())
            engine::FileSystem::Remove(data.File(name));
        engine::Debug::ClearCaptured();
        SaveData written;
        written.format = 1;
        // The bad entry sits between good ones, so HighestScore shows that reading goes on after
        // it. CurrentMissionSet is 1 because the set's progress is left out of a save while the
        // set is -1, and that case needs the key to be present.
        written.keys = {
            {"AmountOfKeys", "77"}, {"CurrentMissionSet", "1"}, {c.key, c.text}, {"HighestScore", "900"}};
        written.stocks = {{"helmet", 4}};
        WriteCopy(0, profiletest::Encode(written));

        GameDataInfo::Instance().Save();
        const SaveData save = NewestSave();
        EXPECT_EQ(save.Text(c.key), c.saved);
        EXPECT_EQ(save.Text("AmountOfKeys"), "77");
        EXPECT_EQ(save.Text("HighestScore"), "900");
        EXPECT_EQ(save.stocks.front(), (std::pair<std::string, int32_t>("helmet", 4)));
        EXPECT_TRUE(Logged("does not read")) << "the dropped entry is logged";
        EXPECT_FALSE(Logged("InitNew"));
    }
}

TEST_F(LoadFailureTest, AnUnknownStockIsSkippedAndTheOtherStocksAndTokensAreKept) {
    SaveData written;
    written.format = 1;
    written.keys = {{"AmountOfKeys", "8"}};
    // "HELMET" is accepted for helmet, so stock names match regardless of case, while "rocket" is
    // dropped. The save then lists the standing stocks even at 0, followed by flypack with its 6.
    // Tokens behave alike: XX disappears, and DM and DC, which the file lacks, are written as 0.
    written.stocks = {{"rocket", 3}, {"HELMET", 2}, {"flypack", 6}};
    written.tokens = {{"CM", 4}, {"XX", 1}, {"FP", 2}};
    WriteCopy(0, profiletest::Encode(written));

    GameDataInfo::Instance().Save();
    const SaveData save = NewestSave();
    using Pair = std::pair<std::string, int32_t>;
    EXPECT_EQ(
        save.stocks,
        (std::vector<Pair>{
            {"helmet", 2}, {"headsprint", 0}, {"sliverChest", 0}, {"scorebooster", 0}, {"flypack", 6}}));
    EXPECT_EQ(save.tokens, (std::vector<Pair>{{"CM", 4}, {"DM", 0}, {"DC", 0}, {"FP", 2}}));
    EXPECT_EQ(save.Text("AmountOfKeys"), "8");
    EXPECT_TRUE(Logged("unknown stock \"rocket\""));
}

TEST_F(LoadFailureTest, ABadKeyValueStoreTypeKeepsTheRestOfTheProfile) {
    // The bare x after "Odd" is not a number, so the store's type text cannot be parsed. That may
    // cost the store its types, but not the profile its 8 keys.
    WriteCopy(0, Keys({{"AmountOfKeys", "8"}, {"PlayerPrefsDict", R"({"Score":0,"Odd":x,"stamp":0})"}}));
    GameDataInfo::Instance().Save();
    EXPECT_EQ(NewestSave().Text("AmountOfKeys"), "8");
    EXPECT_TRUE(Logged("key-value store's types"));
    EXPECT_FALSE(Logged("InitNew"));
}

TEST_F(LoadFailureTest, AKeyValueStoreEntryMissingFromTheFileLeavesTheStoreAsItStood) {
    // The store is filled before the load, and the planted file has no PlayerPrefsDict entry. A
    // load that took the missing entry for an empty store would wipe DeviceUid, which the
    // comparison of the two JSON texts would show.
    PlayerPrefsDict::SetString("DeviceUid", "abc");
    const std::string before = PlayerPrefsDict::ToSimpleJson();
    WriteCopy(0, Keys({{"AmountOfKeys", "8"}}));
    GameDataInfo::Instance();
    EXPECT_EQ(PlayerPrefsDict::ToSimpleJson(), before);
}

TEST_F(LoadFailureTest, ArraysAndIndexesFromTheFileAreFittedBeforeUse) {
    struct Case {
        const char* key;
        std::string text;
        std::string saved;
    };
    // The long inputs exceed the array sizes, 30 values for 25 places and 60 for 57. The expected
    // texts are their leading parts, so the surplus must be cut from the end. Counting from 1 to
    // 30 also shows that the order is kept.
    std::string long30;
    for (int i = 1; i <= 30; ++i)
        long30 += (i > 1 ? "," : "") + std::to_string(i);
    std::string first25;
    for (int i = 1; i <= 25; ++i)
        first25 += (i > 1 ? "," : "") + std::to_string(i);
    std::string long60;
    for (int i = 0; i < 60; ++i)
        long60 += (i > 0 ? "," : "") + std::string("7");
    std::string first57;
    for (int i = 0; i < 57; ++i)
        first57 += (i > 0 ? "," : "") + std::string("7");
    // A list that is too long is cut and one that is too short is filled with zeros: five jigsaw
    // values get four zeros to make nine. An index out of range is not moved to the nearest valid
    // one but reset: trial 7 and trial -2 both become -1, and character 99 becomes 0.
    const std::vector<Case> cases = {
        {"UnlockingJigsawStatus", "1,2,3,4,5", "1,2,3,4,5,0,0,0,0"},
        {"UnlockingJigsawStatus", "1,2,3,4,5,6,7,8,9,10,11,12", "1,2,3,4,5,6,7,8,9"},
        {"CurrentTrialProgress", "1,2,3,4,5", "1,2,3"},
        {"CurrentTrialProgress", "7", "7,0,0"},
        {"CurrentTrialIndex", "7", "-1"},
        {"CurrentTrialIndex", "-2", "-1"},
        {"CurrentCharacter", "99", "0"},
        {"CurrentCharacter", "-1", "0"},
        {"CurrentMissionSet", "-7", "-1"},
        {"CurrentSideMissionSet", "-3", "-1"},
        {"DailyLandingInRow", "-3", "0"},
        {"AchievementProgress", long30, first25},
        {"AchievementProgress", "4,5,6,7,8,9,10,11,12,13",
         "4,5,6,7,8,9,10,11,12,13,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
        {"CollectedCharacterTokens", long60, first57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.text);
        Restart();
        for (const std::string& name : Files())
            engine::FileSystem::Remove(data.File(name));
        WriteCopy(0, Keys({{c.key, c.text}}));
        GameDataInfo::Instance().Save();
        EXPECT_EQ(NewestSave().Text(c.key), c.saved);
    }
}

TEST_F(LoadFailureTest, ShortAttributeTierEntriesArePaddedWithTheCatalogueMinimum) {
    // A character has four tiers. frank brings only the first, so the 5 stays and the other three
    // come from the catalogue's minimum at the same positions. lee brings six, of which the first
    // four are kept.
    WriteCopy(0, Keys({{"CharacterAttribute", "frank-5;lee-1,2,3,4,5,6"}}));
    GameDataInfo::Instance().Save();
    const std::string tiers = NewestSave().Text("CharacterAttribute");
    const auto& frank = Characters::characterData.at(Characters::CharacterType::frank).attributes;
    const std::string expectedFrank = "frank-5," + std::to_string(frank[1].min) + "," +
                                      std::to_string(frank[2].min) + "," + std::to_string(frank[3].min) + ";";
    // rfind with start position 0 can match only at the beginning, so this is a test for a prefix:
    // frank's entry must come first, directly followed by lee's.
    EXPECT_EQ(tiers.rfind(expectedFrank + "lee-1,2,3,4;", 0), 0u) << tiers;
    // Every character has an entry afterwards.
    for (int i = 0; i < Characters::kPlayableCount; ++i) {
        const std::string name = engine::EnumToString(static_cast<Characters::CharacterType>(i));
        EXPECT_NE(tiers.find(name + "-"), std::string::npos) << name;
    }
}

TEST_F(LoadFailureTest, AValueWithoutANameIsSkippedAndLaterSavesStillWork) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // The casts put numbers without an enum name straight into memory, both as map keys and as a
    // single field. A valid neighbour is set beside each bad map key, to show that only the bad
    // entry is skipped and the save still succeeds.
    GameDataInfoTestAccess::Stocks(profile)[static_cast<PropType>(42)] = 5;
    GameDataInfoTestAccess::Stocks(profile)[PropType::flypack] = 3;
    GameDataInfoTestAccess::CurrentHelmet(profile) = static_cast<Helmets::HelmType>(77);
    GameDataInfoTestAccess::UnlockingHelmet(profile) = Helmets::HelmType::monster;
    GameDataInfoTestAccess::SelectedThemes(profile)[static_cast<Characters::CharacterType>(99)] = 1;
    GameDataInfoTestAccess::SelectedThemes(profile)[Characters::CharacterType::pirate] = 2;
    profile.ImmediatelySave();
    profile.SaveIfDirty();

    EXPECT_FALSE(profile.IsDirty());
    EXPECT_FALSE(Logged("Error saving player info"));
    EXPECT_TRUE(Logged("entry CurrentHelmet holds 77, which has no name"));
    EXPECT_TRUE(Logged("an entry of the stocks under 42 has no name"));
    const SaveData save = NewestSave();
    // A single field without a name is left out of the key table altogether, so Find returns null.
    // In a map only the nameless entry is missing and the key itself is still written.
    EXPECT_EQ(save.Find("CurrentHelmet"), nullptr);
    EXPECT_EQ(save.Text("CharacterLastSelectedThemes"), "pirate,2");
    EXPECT_EQ(save.stocks.back(), (std::pair<std::string, int32_t>("flypack", 3)));

    // The next start reads that file, with the skipped entry at its default.
    Restart();
    GameDataInfo::Instance().Save();
    EXPECT_EQ(NewestSave().Text("CurrentHelmet"), "notset");
}

TEST_F(LoadFailureTest, AFailedSaveIsLoggedAndLeavesTheProfileDirty) {
    GameDataInfo& profile = GameDataInfo::Instance();
    // A file where the folder should be: no copy can be written.
    ASSERT_TRUE(engine::FileSystem::WriteAtomic(data.File("blocked"), "x"));
    // The path changes only after the profile has loaded, so the load ran on the real folder and
    // just the save meets the blocked one.
    engine::Application::SetPersistentDataPath(data.File("blocked"));
    profile.ImmediatelySave();
    profile.SaveIfDirty();
    EXPECT_TRUE(Logged("Error saving player info: "));
    EXPECT_TRUE(profile.IsDirty());
    engine::Application::SetPersistentDataPath(data.path());
    // The dirty flag kept by the failed save is what makes this call write once the folder is
    // usable again. Had the failure cleared it, the change would be lost without notice.
    profile.SaveIfDirty();
    EXPECT_FALSE(profile.IsDirty());
}

TEST_F(LoadFailureTest, WithoutTheSecretNoCopyIsTouchedAndNothingIsSaved) {
    WriteCopy(0, Keys({{"AmountOfCoins", "1234"}}));
    // An empty resource folder makes the integrity secret unavailable, so a copy can be neither
    // checked on loading nor sealed on saving.
    testsupport::TempDir emptyResources;
    engine::Resources::SetRoot(emptyResources.path());
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.Init();
    profile.SaveIfDirty();
    engine::Resources::SetRoot(std::string());
    EXPECT_TRUE(Logged("cannot be checked without the integrity secret"));
    EXPECT_TRUE(Logged("Error saving player info: the save file's integrity secret is missing"));
    EXPECT_TRUE(profile.IsDirty());
    // The planted copy keeps its plain name. A copy that cannot be checked is not known to be
    // damaged, so it is not renamed, and no new save is put beside it.
    EXPECT_EQ(Files(), std::vector<std::string>{"playerdata.0"});
    EXPECT_EQ(NewestSave().Text("AmountOfCoins"), "1234");
}

TEST_F(LoadFailureTest, ASummaryReadsCoinsGemsAndLevelWithoutTouchingTheProfile) {
    // Starting from -1 shows that Load really writes its outputs: the missing key amount must turn
    // into 0 and not stay at -1.
    int coins = -1;
    int keys = -1;
    int level = -1;
    EXPECT_TRUE(
        GameDataInfo::Load(Keys({{"AmountOfCoins", "1234"},
                                 {"DecorateDataBase", "1,0?1001,True?1000,1001?1000,3?10001?4.6?1000,-1"}}),
                           coins, keys, level));
    EXPECT_EQ(coins, 1234);
    EXPECT_EQ(keys, 0) << "a summary without key 41 has no gems";
    EXPECT_EQ(level, 4);
    const std::vector<uint8_t> garbage = {1, 2, 3};
    EXPECT_FALSE(GameDataInfo::Load(garbage, coins, keys, level));
    // A failed read resets the outputs as well. Coins go from 1234 to 0 and the level from 4 to 1,
    // so a caller does not go on showing the previous summary's values.
    EXPECT_EQ(coins, 0);
    EXPECT_EQ(level, 1);
}

}  // namespace

namespace {

TEST_F(LoadFailureTest, APendingRewardThatDoesNotReadIsSkippedAndTheOthersAreKept) {
    std::vector<std::shared_ptr<CelebrationReward>> owed;
    for (int64_t uid : {11, 12}) {
        auto reward = std::make_shared<CelebrationReward>();
        reward->Uid = uid;
        reward->CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
        owed.push_back(reward);
    }
    const std::string bad = "CharacterUnlock,character,0,nobody,0,notset,None,flypack,CM,1,0,5";
    // The unreadable reward stands between two good ones, so uid 12 is found only if reading
    // continues at the next semicolon. The order of the good rewards is kept.
    WriteCopy(0, Keys({{"PendingRewards", owed[0]->ToString() + ";" + bad + ";" + owed[1]->ToString()}}));

    GameDataInfo& profile = GameDataInfo::Instance();
    std::vector<int64_t> uids;
    for (const auto& reward : profile.pendingRewards())
        uids.push_back(reward->Uid);
    EXPECT_EQ(uids, (std::vector<int64_t>{11, 12}));
    EXPECT_TRUE(Logged("does not read; it is skipped"));
}

}  // namespace

namespace {

// A copy that cannot be read differs from a damaged one: its bytes may be intact. It is therefore
// not renamed, and saving is refused so that no newer save takes its place. The test ends by
// restoring access and finding the 2000 coins again.
TEST_F(LoadFailureTest, CopiesThatCannotBeReadAreLeftAsTheyAreAndNothingIsSavedOverThem) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::vector<int> lockedSlots;  // made mode 000
        bool lockFolder;               // the folder made write-only: it cannot be listed
        int coinsInMemory;             // what the game plays with meanwhile (-1: a new profile)
        const char* logged;
    };
    // In the second case slots 0 and 1 stay readable, so the game runs with 1000 coins while the
    // newer save of 2000 is locked. Saving then would make the 1000 the newest state, which is why
    // loading an older copy does not permit a save here.
    const Case cases[] = {
        {"every copy", {0, 1, 2, 3}, false, -1, "a new profile starts and is not saved"},
        {"the newest save's copies", {2, 3}, false, 1000, "2 newer copies could not be read"},
        {"the folder", {}, true, -1, "cannot be listed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : Files())
            fs::remove(data.File(name));
        Restart();
        engine::Debug::ClearCaptured();
        // Two saves: the older one in slots 0 and 1, the newer one in 2 and 3.
        WriteCopy(0, Keys({{"AmountOfCoins", "1000"}}), 10);
        WriteCopy(1, Keys({{"AmountOfCoins", "1000"}}), 10);
        WriteCopy(2, Keys({{"AmountOfCoins", "2000"}}), 5);
        WriteCopy(3, Keys({{"AmountOfCoins", "2000"}}), 5);
        // Names and bytes are recorded before the permissions change, since the locked files could
        // not be read afterwards. They are compared at the end to prove that nothing was altered.
        const std::vector<std::string> files = Files();
        std::vector<std::vector<uint8_t>> bytes;
        for (const std::string& name : files)
            bytes.push_back(engine::FileSystem::ReadBytes(data.File(name)).value());
        for (int slot : c.lockedSlots)
            fs::permissions(SavePath() + "." + std::to_string(slot), fs::perms::none);
        // Without the read permission a folder cannot be listed, though its files can still be
        // opened by name.
        if (c.lockFolder) fs::permissions(data.path(), fs::perms::owner_write | fs::perms::owner_exec);
        {
            // Permission bits do not hold back a process with root rights, so the case counts only
            // if this check reports that it is active. Its scope closes before the permissions are
            // restored.
            testsupport::FileAccessCheck asAUser;
            ASSERT_TRUE(asAUser.active());
            GameDataInfo& profile = GameDataInfo::Instance();
            if (c.coinsInMemory >= 0) {
                EXPECT_EQ(profile.amountOfCoins(), c.coinsInMemory);
            } else {
                EXPECT_NE(profile.amountOfCoins(), 2000);
            }
            EXPECT_TRUE(Logged(c.logged));
            // Init marks the profile dirty, then both ways of saving are tried. Each must be
            // refused, and the flag has to stay set so that the pending change is not forgotten.
            profile.Init();
            profile.SaveIfDirty();
            profile.Save();
            EXPECT_TRUE(profile.IsDirty());
            EXPECT_TRUE(Logged("Error saving player info"));
        }
        fs::permissions(data.path(), fs::perms::owner_all);
        for (int slot : c.lockedSlots)
            fs::permissions(SavePath() + "." + std::to_string(slot),
                            fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_FALSE(Logged("fails its integrity check"));
        EXPECT_EQ(Files(), files) << "nothing kept aside, nothing new";
        for (size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(engine::FileSystem::ReadBytes(data.File(files[i])).value(), bytes[i]) << files[i];
        // Readable again, the player's profile comes back.
        Restart();
        EXPECT_EQ(GameDataInfo::Instance().amountOfCoins(), 2000);
    }
}

TEST_F(LoadFailureTest, WhatACutShortSaveLeftIsRemovedAtTheNextStartAndNeverRead) {
    WriteCopy(0, Keys({{"AmountOfCoins", "1000"}}), 10);
    // A save killed before its rename: a whole-looking newer copy under the temporary name.
    WriteCopy(1, Keys({{"AmountOfCoins", "3000"}}), 0);
    // With age 0 this would be the newest copy, and reading it would give 3000 coins. Both
    // temporary names are covered, with and without a slot number. No save follows, so the load
    // itself has to remove them.
    std::filesystem::rename(SavePath() + ".1", SavePath() + ".1.tmp");
    ASSERT_TRUE(engine::FileSystem::WriteInPlace(SavePath() + ".tmp", "half"));
    EXPECT_EQ(GameDataInfo::Instance().amountOfCoins(), 1000);
    EXPECT_EQ(Files(), (std::vector<std::string>{"playerdata.0"}));
}

}  // namespace
