/*
 * Checks what the start-up object does when the app opens: it loads the tables and the profile,
 * picks the language, lights the notices, copies the seed races to the device and sorts players by
 * their use. The fixture plays a device with a fixed clock and a temporary data folder. Boot
 * creates the object and runs one frame, FinishCopy waits for the file copy, and Restart drops the
 * memory but keeps the files, so a test can write state in one process and read it in the next.
 * What a test wants to find after a restart has to be saved before it. The last tests call the
 * static sorting functions directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/catalogue/CharacterThemes.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "core/text/Localization.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "meta/RewardsData.h"
#include "run/GlobalInit.h"
#include "run/SingleRaceHandleData.h"
#include "shop/Helmets.h"
#include "support/EngineTest.h"
#include "support/PumpFrames.h"
#include "track/City.h"
#include "track/Upgrades.h"
#include "ui/framework/NotificationsObserver.h"

using namespace engine;

namespace {

struct StartupTest : testsupport::EngineTest {
    std::string shippedStreaming;

    void SetUp() override {
        EngineTest::SetUp();
        shippedStreaming = Application::streamingAssetsPath();
        // Noon leaves room on both sides, so the frames a test runs don't cross into another day.
        Clock::SetFixedUtc(DateTime(2026, 3, 10, 12, 0, 0));
    }
    void TearDown() override {
        Application::SetStreamingAssetsPath(shippedStreaming);
        Localization::Reset();  // the chosen language would outlive the test
        EngineTest::TearDown();
    }

    // The catalogues a process has read; a new process starts without them.
    static void ForgetCatalogues() {
        Characters::characterData.clear();
        Characters::characterOrder.clear();
        CharacterThemes::characterCustomThemes.clear();
        Helmets::helmData.clear();
        Helmets::helmOrder.clear();
        Upgrades::upgrades.clear();
        RewardsData::dailyLandingAwards.reset();
    }

    // A new process on the same device: everything in memory is gone, the files stay.
    void Restart() {
        // The time is read before the reset and put back after it, so the new process starts on
        // the same day; the data folder is set again for the same reason.
        const DateTime now = Clock::UtcNow();
        Engine::Reset();
        ForgetCatalogues();
        Application::SetPersistentDataPath(data.path());
        Clock::SetFixedUtc(now);
    }

    GlobalInit* Boot() {
        GlobalInit* init = GameObject::Create("GlobalInit")->AddComponent<GlobalInit>();
        Frames(1);
        return init;
    }

    // Runs frames until the seed copy has handled every file.
    void FinishCopy(GlobalInit* init) {
        const int files = init->raceCount * GlobalInit::kSeedsPerRace;
        ASSERT_GE(testsupport::PumpUntil([&] { return init->copyCount >= files; }), 0);
        // The marker is written after the files, so the copy gets two more frames before a test
        // looks for it.
        Frames(2);
    }

    // Gives the text of the first error logged, or an empty string if there is none, so a failed
    // comparison prints the message itself.
    static std::string FirstError() {
        for (const LogEntry& e : Debug::Captured())
            if (e.type == LogType::Error) return e.text;
        return "";
    }

    std::string Races() const { return FileSystem::Join(data.path(), "Races"); }
    std::vector<std::string> RaceFiles() const { return FileSystem::List(Races()); }
};

TEST_F(StartupTest, EveryTableIsLoadedBeforeTheProfile) {
    // A new profile takes its first helmet from the helmet order (it logs an error without one), and a
    // saved profile only loads when the character catalogue is there when it is read (a character
    // missing from the catalogue makes a new profile).
    ForgetCatalogues();
    Boot();
    EXPECT_EQ(FirstError(), "");
    GameDataInfo& first = GameDataInfo::Instance();
    first.SetAmountOfCoins(1234);
    first.Save();

    Restart();
    // Drops the first start's log, so an error found below can only come from the second start.
    Debug::ClearCaptured();
    Boot();
    GameDataInfo& again = GameDataInfo::Instance();
    EXPECT_EQ(again.amountOfCoins(), 1234);
    // Each start adds one open, so 2 also shows that the saved profile was read and not replaced
    // by a new one, which would say 1.
    EXPECT_EQ(again.openAppCount(), 2);
    EXPECT_EQ(FirstError(), "");
}

TEST_F(StartupTest, TheNoticesAreReadFromTheProfileItMade) {
    using Kind = NotificationsObserver::NotificationType;
    Boot();
    GameDataInfo& profile = GameDataInfo::Instance();
    {
        // The block ends this reference before the restart and frees its name for the second look.
        const std::map<Kind, bool>& notices = NotificationsObserver::instance().notificationData;
        // A new player's first daily reward waits and the starting coins buy a character: both dots
        // are lit from the start; no week's board has come up yet.
        EXPECT_TRUE(notices.at(Kind::DialyLandingReward));
        EXPECT_TRUE(notices.at(Kind::CharacterCanUnlock));
        EXPECT_FALSE(notices.at(Kind::TopRunUp));
        EXPECT_FALSE(notices.at(Kind::AchiementFinished));
        EXPECT_FALSE(notices.at(Kind::UpgradeCanBuy));
    }
    // The next start, the same day, reads a profile with a new week's board and without coins or keys.
    profile.SetTopRunHasUp(true);
    // Without coins the character dot has to go out, which shows that it is worked out from the
    // saved profile and not lit by default.
    profile.SetAmountOfCoins(0);
    profile.SetAmountOfKeys(0);
    profile.Save();
    Restart();
    Boot();
    const std::map<Kind, bool>& notices = NotificationsObserver::instance().notificationData;
    EXPECT_TRUE(notices.at(Kind::DialyLandingReward)) << "the same day's reward still waits";
    EXPECT_FALSE(notices.at(Kind::CharacterCanUnlock));
    EXPECT_TRUE(notices.at(Kind::TopRunUp));
    EXPECT_FALSE(notices.at(Kind::AchiementFinished));
    EXPECT_FALSE(notices.at(Kind::UpgradeCanBuy)) << "never lit at start";
}

TEST_F(StartupTest, ASecondStartUpObjectDestroysItselfAndStartUpRunsOnce) {
    GlobalInit* first = Boot();
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(first->gameObject()->scene(), SceneManager::DontDestroyOnLoadScene());
    // Taken after the first start, so a second run of the start-up code would show as one more
    // open.
    const int opens = GameDataInfo::Instance().openAppCount();

    // A Ref turns false when its object is destroyed, which a plain pointer couldn't show. The
    // frame below gives the destruction time to happen.
    Ref<GameObject> second = GameObject::Create("GlobalInit again");
    second->AddComponent<GlobalInit>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(GlobalInit::Instance(), first);
    EXPECT_TRUE(GlobalInit::hasExcuted);
    EXPECT_EQ(GameDataInfo::Instance().openAppCount(), opens);
}

TEST_F(StartupTest, TheSeedCopyCoversEveryRaceTrackAndLeavesTheMarker) {
    GlobalInit* init = Boot();
    ASSERT_TRUE(init->race);
    EXPECT_EQ(init->raceCount, static_cast<int>(init->race->subScenes.size()));
    ASSERT_TRUE(init->firstCity);
    FinishCopy(init);

    EXPECT_EQ(init->copyRight, init->raceCount * GlobalInit::kSeedsPerRace);
    const std::vector<std::string> files = RaceFiles();
    // The one extra file is the marker 0000, which says the copy is complete.
    EXPECT_EQ(static_cast<int>(files.size()), init->raceCount * GlobalInit::kSeedsPerRace + 1);
    EXPECT_TRUE(FileSystem::Exists(FileSystem::Join(Races(), "0000")));

    // Each file holds the seed's bytes under its race time.
    const std::string seed =
        *FileSystem::ReadText(FileSystem::Join(Application::streamingAssetsPath(), "time103"));
    SingleRaceHandleData record;
    record.Parse(seed);
    char name[32];
    // The seed's file name isn't kept: the copy is named after the track and the race time, padded
    // to seven digits. A time of 70000 on this track would give time1_0070000.
    std::snprintf(name, sizeof name, "time1_%07d", record.time);
    EXPECT_EQ(FileSystem::ReadText(FileSystem::Join(Races(), name)), seed);
}

TEST_F(StartupTest, ACopyCutShortIsCopiedAgainAtTheNextStart) {
    // Stands in for a streaming folder with nine seeds, time100 to time108, so the copy runs out
    // of files partway.
    testsupport::TempDir partial;
    for (int i = 0; i < 9; ++i) {
        const std::string name = "time10" + std::to_string(i);
        FileSystem::WriteAtomic(partial.File(name),
                                *FileSystem::ReadText(FileSystem::Join(shippedStreaming, name)));
    }
    Application::SetStreamingAssetsPath(partial.path());
    // The copy still reaches its full count, because missing seeds count as handled; what must
    // stay away is the marker.
    FinishCopy(Boot());
    EXPECT_FALSE(FileSystem::Exists(FileSystem::Join(Races(), "0000")));
    EXPECT_TRUE(Logged("tried again next start"));

    Application::SetStreamingAssetsPath(shippedStreaming);
    Restart();
    GlobalInit* init = Boot();
    FinishCopy(init);
    EXPECT_EQ(init->copyRight, init->raceCount * GlobalInit::kSeedsPerRace);
    EXPECT_TRUE(FileSystem::Exists(FileSystem::Join(Races(), "0000")));
}

TEST_F(StartupTest, ACompletedCopyIsNotRepeated) {
    FinishCopy(Boot());
    // A race file that no seed copy made, named like the others, to show that an ordinary start
    // leaves the player's own races alone.
    const std::string own = FileSystem::Join(Races(), "time1_0070000");
    FileSystem::WriteAtomic(own, "{}");
    // A seed of the last track goes missing: the marker says the copy is done all the same.
    FileSystem::Remove(FileSystem::Join(Races(), RaceFiles().back()));
    // Counted after the removal, so an equal number later means that the missing seed wasn't
    // brought back and nothing else was lost.
    const size_t before = RaceFiles().size();

    Restart();
    GlobalInit* init = Boot();
    // Thirty frames give a copy the chance to begin if the marker were ignored.
    Frames(30);
    EXPECT_EQ(init->copyCount, 0);
    EXPECT_EQ(RaceFiles().size(), before);
    EXPECT_TRUE(FileSystem::Exists(own));
}

TEST_F(StartupTest, AnUpgradeInstallClearsItsRacesGetsItsSeedsBackAndMovesOldSettings) {
    // An install from before the profile took the settings over: its profile has the flag clear.
    Boot();
    GameDataInfo::Instance().SetExchangePlayerPref(false);
    GameDataInfo::Instance().Save();
    FileSystem::CreateDirectories(FileSystem::Join(Races(), "old"));
    // With the marker in place the old install looks fully copied. If the upgrade left it there,
    // the copy would be skipped and the cleared folder would stay without seeds.
    FileSystem::WriteAtomic(FileSystem::Join(Races(), "0000"), "");
    FileSystem::WriteAtomic(FileSystem::Join(Races(), "time1_0050000"), "{}");
    FileSystem::WriteAtomic(FileSystem::Join(Races(), "old/time1_0040000"), "{}");
    // These keys have to match what older installs wrote, letter for letter, odd spellings
    // included, or the settings wouldn't be found and moved.
    PlayerPrefs::SetInt("Option_Sound", 0);
    PlayerPrefs::SetInt("watchLockCharNum", 7);
    PlayerPrefs::SetInt("TodyNumClickFreeCoisn", 3);
    // A date that can't be read must not stop the move: it is logged and its key is removed like
    // the others.
    PlayerPrefs::SetString("lastShowSubscribedDate", "not a date");
    PlayerPrefsDict::SetInt("CopyStreamingToPersistent", 1);
    // The settings must reach the disk here, since the restart throws away what is in memory.
    PlayerPrefs::Save();

    Restart();
    GlobalInit* init = Boot();
    GameDataInfo& profile = GameDataInfo::Instance();
    EXPECT_TRUE(profile.ExchangePlayerPref());
    EXPECT_FALSE(profile.OptionSound());
    EXPECT_EQ(profile.WatchLockCharNum(), 7);
    EXPECT_EQ(profile.TodyNumClickFreeCoins(), 3);
    EXPECT_TRUE(Logged("lastShowSubscribedDate"));
    for (const char* key :
         {"Option_Sound", "watchLockCharNum", "TodyNumClickFreeCoisn", "lastShowSubscribedDate"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_FALSE(PlayerPrefsDict::HasKey("CopyStreamingToPersistent"));

    FinishCopy(init);
    EXPECT_FALSE(FileSystem::Exists(FileSystem::Join(Races(), "time1_0050000")));
    EXPECT_FALSE(FileSystem::Exists(FileSystem::Join(Races(), "old/time1_0040000")));
    // The clearing goes down into subfolders and removes their files, but leaves the folders
    // themselves.
    EXPECT_TRUE(FileSystem::IsDirectory(FileSystem::Join(Races(), "old")));
    EXPECT_EQ(init->copyRight, init->raceCount * GlobalInit::kSeedsPerRace);
    EXPECT_TRUE(FileSystem::Exists(FileSystem::Join(Races(), "0000")));
}

TEST_F(StartupTest, TheLanguageComesFromTheStoredChoiceElseTheDevice) {
    Application::SetSystemLanguage(SystemLanguage::ChineseTraditional);
    Boot();
    EXPECT_EQ(PlayerPrefs::GetString("InitLanguage"), "ChineseTraditional");
    EXPECT_EQ(Localization::language(), "ChineseTraditional");
    EXPECT_EQ(GlobalInit::Instance()->languages, Localization::knownLanguages());

    Restart();
    Application::SetSystemLanguage(SystemLanguage::German);
    // French differs from the device's German and from the choice stored by the first start, so
    // the result can come from nowhere but this stored value.
    PlayerPrefs::SetString("InitLanguage", "French");
    Boot();
    EXPECT_EQ(PlayerPrefs::GetString("InitLanguage"), "French");
    EXPECT_EQ(Localization::language(), "French");

    // Plain Chinese counts as Simplified, and a device language without a text table of its own,
    // such as Japanese here, falls back to English.
    const std::pair<SystemLanguage, const char*> table[] = {
        {SystemLanguage::Arabic, "Arabic"},
        {SystemLanguage::Chinese, "ChineseSimplified"},
        {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
        {SystemLanguage::Turkish, "Turkish"},
        {SystemLanguage::Japanese, "English"},
        {SystemLanguage::Unknown, "English"},
    };
    for (const auto& [device, language] : table)
        EXPECT_EQ(GlobalInit::LanguageForDevice(device), language);
}

TEST_F(StartupTest, DailyCountersFollowTheDaysSinceTheLastPlay) {
    // A negative daysAgo puts the last play in the future, as after the clock is set back. On the
    // same day the results are 100000 + 40000 = 140000 ms and 2 + 1 = 3 opens.
    struct Case {
        const char* name;
        int daysAgo;
        int dailyAfter, opensAfter;
    };
    // The previous use lasted 40 s; the day had 100 s over 2 opens before it.
    const Case cases[] = {
        {"the same day adds that use and an open", 0, 140000, 3},
        {"the clock set back a day is a new day", -1, 0, 0},
        {"two days away resets both", 2, 0, 0},
        {"yesterday closes the day and keeps the opens", 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so the profile that one case saved can't be loaded by the
        // next.
        testsupport::TempDir install;
        Engine::Reset();
        Application::SetPersistentDataPath(install.path());
        Boot();
        GameDataInfo& before = GameDataInfo::Instance();
        before.SetLastPlayDate(Clock::UtcNow().Date().AddDays(-c.daysAgo));
        before.SetPlayDailyTimes(100000);
        before.SetOpenAppCountLastDaily(2);
        before.SetPlayOnceTimes(40000);
        before.Save();

        // Both starts must share one time, or the distance of daysAgo set above could change
        // between them.
        const DateTime now = Clock::UtcNow();
        Engine::Reset();
        Application::SetPersistentDataPath(install.path());
        Clock::SetFixedUtc(now);
        // No frame runs yet: the daily counters are already settled when the component is added,
        // and the frame further down then starts the clock of this use.
        GameObject::Create("GlobalInit")->AddComponent<GlobalInit>();
        GameDataInfo& after = GameDataInfo::Instance();
        EXPECT_EQ(after.playDailyTimes(), c.dailyAfter);
        EXPECT_EQ(after.openAppCountLastDaily(), c.opensAfter);
        Frames(1);
        EXPECT_EQ(after.playOnceTimes(), 0);  // this use's clock starts
    }
    Engine::Reset();
}

TEST_F(StartupTest, UseLengthAndDailyUsageBuckets) {
    // The values sit on both sides of the limits: a bucket includes its lower limit and not its
    // upper one, so 29999 ms is still under 30 s and 30000 ms is in the next.
    const std::pair<int, const char*> single[] = {
        {0, "average_use_time_single_0_30s"},       {29999, "average_use_time_single_0_30s"},
        {30000, "average_use_time_single_30_60s"},  {179999, "average_use_time_single_2_3min"},
        {419999, "average_use_time_single_6_7min"}, {420000, "average_use_time_single_7_min"},
    };
    for (const auto& [ms, event] : single)
        EXPECT_STREQ(GlobalInit::UseLengthEvent(ms), event) << ms;
    const std::pair<int, const char*> daily[] = {
        {59999, "average_use_time_per_day_0_1min"},
        {60000, "average_use_time_per_day_1_3min"},
        {1799999, "average_use_time_per_day_10_30min"},
        {1800000, "average_use_time_per_day_30_min"},
    };
    for (const auto& [ms, event] : daily)
        EXPECT_STREQ(GlobalInit::DailyUsageEvent(ms), event) << ms;
}

TEST_F(StartupTest, PlayersAreClassifiedByOpensAndPlayTimeAndNeverGoDown) {
    struct Case {
        const char* name;
        int level, opens, dailySeconds;
        std::vector<std::string> sent;
        int levelAfter;
    };
    // Opens and play time both count. Four opens are enough with 10 s of play, while two opens
    // need the time as well: 1200 s over 2 opens is 10 minutes each. A player can pass through two
    // classes in one call, and then both events are sent.
    const Case cases[] = {
        {"one open of 100 s: loath then normal", 0, 1, 100, {"loath_players", "normal_players"}, 2},
        {"loyal stays loyal", 3, 1, 10, {"loyal_players"}, 3},
        {"four opens are loyal at once", 0, 4, 10, {"loyal_players"}, 3},
        {"two opens of 10 minutes each", 0, 2, 1200, {"normal_players", "loyal_players"}, 3},
        {"a short use of a new player", 0, 0, 0, {}, 0},
    };
    Boot();
    GameDataInfo& p = GameDataInfo::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the three inputs anew for each case, so one start serves them all and their order
        // doesn't matter.
        p.SetPlayerLevel(c.level);
        p.SetOpenAppCountLastDaily(c.opens);
        p.SetPlayDailyTimes(c.dailySeconds * 1000);
        // One call both returns the events and stores the new level, so the level is read after
        // it.
        EXPECT_EQ(GlobalInit::ClassifyByOpens(p), c.sent);
        EXPECT_EQ(p.playerLevel(), c.levelAfter);
    }
}

TEST_F(StartupTest, PlayersAreClassifiedByDoubleCoinVideos) {
    struct Case {
        const char* name;
        int level, daysLater, yesterday;
        std::vector<std::string> sent;
        int levelAfter;
    };
    const Case cases[] = {
        {"the top level is sent again", 3, 1, 0, {"watch_double_10_players"}, 3},
        {"nothing on the install day", 1, 0, 2, {}, 1},
        {"two videos yesterday", 0, 1, 2, {"watch_double_5_9_players"}, 2},
        {"none yesterday, a recent update: the level again", 1, 1, 0, {"watch_double_1_4_players"}, 1},
        {"none yesterday, a new player: nothing", 0, 2, 0, {}, 0},
        {"long after the update, by the last three days", 0, 5, 0, {"watch_double_5_9_players"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir install;
        Engine::Reset();
        Application::SetPersistentDataPath(install.path());
        // The case before has moved the clock on, so it goes back to the install day before the
        // start.
        Clock::SetFixedUtc(DateTime(2026, 3, 10, 12, 0, 0));
        Boot();
        // The clock moves after the start has made the profile, which makes daysLater the
        // profile's age in days. Moved earlier, the install day would move along with it.
        Clock::Advance(TimeSpan::FromDays(c.daysLater));
        GameDataInfo& p = GameDataInfo::Instance();
        p.SetWatchDoublePlayerLevel(c.level);
        p.SetGameOverDoubleCoinsShowCountLastDay(c.yesterday);
        EXPECT_EQ(GlobalInit::ClassifyByDoubleCoinVideos(p), c.sent);
        EXPECT_EQ(p.watchDoublePlayerLevel(), c.levelAfter);
    }
    // Clears the last case's state, whose data folder went away with the loop body.
    Engine::Reset();
}

TEST_F(StartupTest, DecorationMilestonesAreSentOnceEver) {
    Boot();
    // 2.5 days and 10 steps meet the first milestone. The call at 2.9 days meets it too but sends
    // nothing, because the event's name is stored as a key set to 1.
    EXPECT_EQ(GlobalInit::DecorationMilestones(2.5, 10),
              std::vector<std::string>{"multiple_up_10_in_3_days"});
    EXPECT_TRUE(GlobalInit::DecorationMilestones(2.9, 12).empty());
    EXPECT_EQ(PlayerPrefs::GetInt("multiple_up_10_in_3_days"), 1);
    EXPECT_TRUE(GlobalInit::DecorationMilestones(4.0, 14).empty());
    EXPECT_EQ(GlobalInit::DecorationMilestones(4.0, 15),
              std::vector<std::string>{"multiple_up_15_in_5_days"});
    // 30 is more than enough for both milestones, but after 8 days their 3 and 5 day limits have
    // passed.
    EXPECT_TRUE(GlobalInit::DecorationMilestones(8.0, 30).empty());
}

TEST_F(StartupTest, PauseStoresTheLengthOfThisUse) {
    GlobalInit* init = Boot();
    // The 50 ms allowed below is one and a half of these frames, room for the frame in which the
    // clock starts.
    Frames(90, 1.0f / 30.0f);  // three seconds
    init->OnApplicationPause(true);
    EXPECT_NEAR(GameDataInfo::Instance().playOnceTimes(), 3000, 50);
}

}  // namespace
