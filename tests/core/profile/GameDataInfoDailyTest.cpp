/*
 * Checks the parts of the profile that depend on time: daily allowances, waits in minutes, the
 * double coins day counts and the counters and dates stored with them. The tests set the clock
 * with At or move it with Advance, put an older date into the profile through A and then call the
 * method that compares the two. Days are counted by UTC date, so many cases sit within minutes of
 * midnight or use a zone east of UTC. The dirty mark is checked too, because a counter that is not
 * saved would start over after a restart.
 */
#include <functional>
#include <string>
#include <vector>

#include "ProfileOpsTest.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using profiletest::OpsTest;

DateTime Utc(int year, int month, int day, int hour, int minute) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Utc);
}

class DailyTest : public OpsTest {
protected:
    // One daily cap: its allowance, its stored day, the check and the use.
    struct Cap {
        // Bundling the calls lets one test body run the same steps for caps whose methods have
        // different names.
        std::string name;
        int allowance;
        // Returns a reference, so a test can overwrite the stored day through it.
        std::function<DateTime&()> day;
        std::function<bool()> check;
        std::function<void()> use;
    };
    std::vector<Cap> Caps() {
        GameDataInfo& p = *profile;
        return {
            {"lottery", 2, [&]() -> DateTime& { return A::LotteryDate(p); },
             [&] { return p.CheckIfLotteryCanWatchFreeView(); }, [&] { p.UseLotteryWatchView(); }},
            {"attribute", 4, [&]() -> DateTime& { return A::AttributeVideoDate(p); },
             [&] { return p.IsAttributeFreeView(); }, [&] { p.OnAttributeFreeViewFinished(); }},
            // Each trial offer also pushes the next one 5 minutes on; the checks below run an hour apart.
            {"trial offer", 3, [&]() -> DateTime& { return A::TryShowDate(p); },
             [&] { return p.IsGameOverTryCanShow(); }, [&] { p.OnGameOverTryShow(); }},
        };
    }
};

TEST_F(DailyTest, EachDailyCapRefillsOnceAUtcDayAndMarksTheProfile) {
    // In UTC, and three hours east of it: there the local day turns at 21:00 UTC, the caps only at
    // midnight UTC.
    for (const int zone : {0, 180}) {
        for (Cap& cap : Caps()) {
            SCOPED_TRACE("zone " + std::to_string(zone));
            At(2024, 3, 7, 12, 0, zone);
            // The stored day is the 6th and the clock says the 7th, so the first check refills the
            // allowance.
            cap.day() = Utc(2024, 3, 6, 10, 0);
            // The largest allowance is 4, so the uses end by 16:00 UTC, still on the same day; in
            // the eastern zone it is then 19:00.
            for (int i = 0; i < cap.allowance; ++i) {
                Clean();
                EXPECT_TRUE(cap.check()) << cap.name << " video " << i + 1;
                cap.use();
                EXPECT_TRUE(profile->IsDirty()) << cap.name << ": a cap must hold across a restart";
                Clock::Advance(TimeSpan::FromHours(1));
            }
            EXPECT_FALSE(cap.check()) << cap.name << " is used up";
            // In the zone three hours east the local date is already the 8th, 02:59, so a refill
            // by local date would fail here.
            At(2024, 3, 7, 23, 59, zone);
            EXPECT_FALSE(cap.check()) << cap.name << ": one minute before midnight UTC";
            At(2024, 3, 8, 0, 0, zone);
            // Cleared before the check, so the mark has to come from the refill itself and not
            // from an earlier use.
            Clean();
            EXPECT_TRUE(cap.check()) << cap.name << " refills at midnight UTC";
            EXPECT_TRUE(profile->IsDirty()) << cap.name;
        }
    }
}

TEST_F(DailyTest, TrialOffersRefillTheDayAfterAnOfferShownLateInTheDay) {
    // An offer shown at 10:00 on the 6th moved the stored time to 10:05; half an hour after the next
    // midnight the day has turned, although less than a day has passed since then.
    At(2024, 3, 6, 10, 0);
    // The 5th is a day before the clock, so the check below refills to 3 and the offer then leaves
    // 2.
    A::TryShowDate(*profile) = Utc(2024, 3, 5, 9, 0);
    ASSERT_TRUE(profile->IsGameOverTryCanShow());
    profile->OnGameOverTryShow();
    At(2024, 3, 7, 0, 30);
    EXPECT_TRUE(profile->IsGameOverTryCanShow());
    // A count of 3 and not 2 shows that the check refilled and did not just find offers left over.
    EXPECT_EQ(A::TryShowLeft(*profile), 3) << "refilled on the next day, not the day after";
}

TEST_F(DailyTest, TrialOffersShownJustBeforeMidnightBelongToTheDayOfTheirRefill) {
    // Refilled at 23:50 and two offers shown: the next one waits until 00:00 of the 7th, but the
    // offers were the 6th's, so the 7th has its own three.
    for (const int shown : {1, 2, 3}) {
        SCOPED_TRACE(shown);
        At(2024, 3, 6, 23, 50);
        A::TryShowDate(*profile) = Utc(2024, 3, 5, 9, 0);
        ASSERT_TRUE(profile->IsGameOverTryCanShow());
        for (int i = 0; i < shown; ++i)
            profile->OnGameOverTryShow();
        // One offer moves the stored time to 23:55, two to 00:00 and three to 00:05. At 00:16 all
        // these waits are over, so the day alone decides about the refill.
        At(2024, 3, 7, 0, 16);
        EXPECT_TRUE(profile->IsGameOverTryCanShow());
        EXPECT_EQ(A::TryShowLeft(*profile), 3);
    }
}

TEST_F(DailyTest, TheNextTrialOfferWaitsFiveMinutesAndNoneShowsOnceTheDayIsUsedUp) {
    At(2024, 3, 7, 10, 0);
    A::TryShowDate(*profile) = Utc(2024, 3, 6, 18, 0);
    EXPECT_TRUE(profile->IsGameOverTryCanShow()) << "refilled";
    profile->OnGameOverTryShow();
    // The offer at 10:00 blocks the next one until 10:05, so 10:03 is too early and 10:06 is late
    // enough.
    At(2024, 3, 7, 10, 3);
    EXPECT_FALSE(profile->IsGameOverTryCanShow());
    At(2024, 3, 7, 10, 6);
    EXPECT_TRUE(profile->IsGameOverTryCanShow());
    // The count is set to 0 directly, while the wait is long over, so the refusal can come only
    // from the used-up day.
    A::TryShowLeft(*profile) = 0;
    At(2024, 3, 7, 23, 59);
    EXPECT_FALSE(profile->IsGameOverTryCanShow()) << "none left for the rest of the day";
}

TEST_F(DailyTest, LotteryVideosRefillOnceADayAndMayRunBelowZero) {
    At(2024, 3, 8, 8, 0);
    // Nine hours lie between this time and the clock, but the UTC date has changed, and that is
    // enough for a refill.
    A::LotteryDate(*profile) = Utc(2024, 3, 7, 23, 0);
    EXPECT_TRUE(profile->CheckIfLotteryCanWatchFreeView());
    profile->UseLotteryWatchView();
    EXPECT_TRUE(profile->CheckIfLotteryCanWatchFreeView());
    EXPECT_EQ(A::LotteryLeft(*profile), 1) << "the second check of the day does not refill";
    profile->UseLotteryWatchView();
    profile->UseLotteryWatchView();
    // The refill gave 2 and three uses were made. Use does not look at the count, and the check
    // refuses anything that is not above 0.
    EXPECT_EQ(A::LotteryLeft(*profile), -1);
    EXPECT_FALSE(profile->CheckIfLotteryCanWatchFreeView());
}

TEST_F(DailyTest, TheDoubleCoinsOfferWorksWithinItsCoinRange) {
    // The offer keeps the coins within 500 to 3000: 499 is raised to 500, 3001 is cut to 3000, and
    // a negative amount also becomes 500.
    const std::pair<int, int> cases[] = {{499, 500},   {500, 500},   {1234, 1234},
                                         {3000, 3000}, {3001, 3000}, {-7, 500}};
    for (const auto& [coins, used] : cases)
        EXPECT_EQ(profile->CheckGameOverDoubleCoinView(coins), used) << coins;

    Clean();
    profile->DonotClickDoubleCoinView();
    profile->DonotClickDoubleCoinView();
    EXPECT_EQ(A::DoubleCoinDeclines(*profile), 2);
    EXPECT_TRUE(profile->IsDirty());
    // The reset does two things: it clears the declines and counts one more finished cycle.
    profile->ResetGameOverDoubleCoinViewRate();
    EXPECT_EQ(A::DoubleCoinDeclines(*profile), 0);
    EXPECT_EQ(A::DoubleCoinViewCycles(*profile), 1);
}

TEST_F(DailyTest, TheThreeDoubleCoinsDaySlotsShiftByTheUtcDaysSinceTheLastShift) {
    struct Case {
        DateTime last;
        int oldest, middle, newest;
    };
    // Checked on the 10th at 00:30 UTC, two hours east (02:30 local).
    const Case cases[] = {
        {Utc(2024, 3, 10, 0, 5), 1, 2, 3},  {Utc(2024, 3, 9, 23, 55), 1, 2, 3},
        {Utc(2024, 3, 8, 23, 59), 2, 3, 0}, {Utc(2024, 3, 8, 0, 0), 2, 3, 0},
        {Utc(2024, 3, 7, 12, 0), 2, 0, 0},  {Utc(2024, 3, 6, 1, 0), 0, 0, 0},
        {Utc(2024, 3, 5, 1, 0), 0, 0, 0},
    };
    for (const Case& c : cases) {
        At(2024, 3, 10, 0, 30, 120);
        // The slots start with three different values, so the result shows which slot each number
        // came from.
        profile->SetGameOverDoubleCoinsShowCountOneDay(1);
        A::DoubleCoinsMiddleDay(*profile) = 2;
        profile->SetGameOverDoubleCoinsShowCountLastDay(3);
        A::DoubleCoinsShiftDate(*profile) = c.last;
        Clean();
        profile->CheckGameOverDoubleCoinsSpanDays();
        const std::string when = c.last.ToString();
        EXPECT_EQ(profile->gameOverDoubleCoinsShowCountOneDay(), c.oldest) << when;
        EXPECT_EQ(A::DoubleCoinsMiddleDay(*profile), c.middle) << when;
        EXPECT_EQ(profile->gameOverDoubleCoinsShowCountLastDay(), c.newest) << when;
        // The stored date moves to the present also when no slot was shifted.
        EXPECT_EQ(A::DoubleCoinsShiftDate(*profile), Clock::UtcNow()) << when;
        EXPECT_TRUE(profile->IsDirty()) << when << ": the shift and its date are saved together";
    }
    // The last case left the three slots at 0, so the total is the 4 written here.
    profile->SetGameOverDoubleCoinsShowCountLastDay(4);
    EXPECT_EQ(profile->LastThreeDaysGameOverDoubleCoinsCount(), 4);
    // Moves the newest slot into the middle one and empties it, without any look at the date.
    profile->UpdateGameOverDoubleCoinsShowCount();
    EXPECT_EQ(A::DoubleCoinsMiddleDay(*profile), 4);
    EXPECT_EQ(profile->gameOverDoubleCoinsShowCountLastDay(), 0);

    A::UpdateDate(*profile) = Utc(2024, 3, 3, 23, 0);
    // From the 3rd at 23:00 to the 10th at 00:30 is 6 days and 1.5 hours, yet the dates are 7
    // apart.
    EXPECT_EQ(profile->UpdateSpanDays(), 7) << "dates, not whole spans of 24 hours";
}

TEST_F(DailyTest, WaitsEndAfterTheirMinutesAndMarkTheProfile) {
    GameDataInfo& p = *profile;
    struct Wait {
        const char* name;
        int minutes;
        std::function<void()> start;
        std::function<TimeSpan()> left;
    };
    const std::vector<Wait> waits = {
        {"box video", 7, [&] { p.StartBoxVideo(7); }, [&] { return p.StartBoxVideoTime(); }},
        {"not enough", 30, [&] { p.StartNotEnoughWatch(30); }, [&] { return p.StartNotEnoughWatchTime(); }},
        {"not enough build", 15, [&] { p.StartNotEnoughBuild(15); },
         [&] { return p.StartNotEnoughBuildTime(); }},
        {"remove ads", 60, [&] { p.StartRemoveADWatch(60); }, [&] { return p.StartRemoveADWatchTime(); }},
        {"locked helmet", 2, [&] { p.StartWatchLockHelm(); }, [&] { return p.StartWatchLockHelmTime(); }},
        {"locked character", 2, [&] { p.StartWatchLockChar(); }, [&] { return p.StartWatchLockCharTime(); }},
    };
    for (const Wait& wait : waits) {
        Clean();
        wait.start();
        EXPECT_TRUE(p.IsDirty()) << wait.name;
        // The clock has not moved since the start, so the whole wait is still left.
        EXPECT_EQ(wait.left(), TimeSpan::FromMinutes(wait.minutes)) << wait.name;
        Clock::Advance(TimeSpan::FromMinutes(wait.minutes) + TimeSpan::FromSeconds(1));
        // The time left is not cut off at zero: one second past the end it is negative, and that
        // tells a caller the wait is over.
        EXPECT_LT(wait.left().Ticks(), 0) << wait.name << " is over";
    }
    EXPECT_EQ(p.WatchLockCharNum(), 1);
    // The loop ended 2 minutes and 1 second after this wait began. One minute back, it is 61
    // seconds old and still running, so the restart has to replace a live wait.
    Clock::Advance(TimeSpan::FromMinutes(-1));
    p.StartWatchLockChar();
    EXPECT_EQ(p.WatchLockCharNum(), 2);
    EXPECT_EQ(p.StartWatchLockCharTime(), TimeSpan::FromMinutes(2)) << "the wait starts again";
}

TEST_F(DailyTest, CountersMarkOnChangeOrAlwaysAsTheirKindSays) {
    GameDataInfo& p = *profile;
    struct Counter {
        const char* name;
        bool always;
        std::function<void(int)> set;
        std::function<int()> get;
    };
// Builds a table entry from a getter name; the setter is the same name with Set in front. The
// second argument says whether writing an unchanged value also marks the profile.
#define COUNTER(name, always)                                                   \
    {                                                                           \
#name, always, [&](int v) { p.Set##name(v); }, [&] { return p.name(); } \
    }
// For getters that start with a lower-case letter: the setter's capital cannot be formed by
// pasting, so its name is passed in.
#define LOWER(name, setter, always)                                          \
    {                                                                        \
#name, always, [&](int v) { p.setter(v); }, [&] { return p.name(); } \
    }
    const std::vector<Counter> counters = {
        LOWER(openAppCount, SetOpenAppCount, false),
        LOWER(openAppCountPerDay, SetOpenAppCountPerDay, false),
        LOWER(openAppCountLastDaily, SetOpenAppCountLastDaily, false),
        COUNTER(Version, true),
        LOWER(playTimes, SetPlayTimes, true),
        LOWER(playOnceTimes, SetPlayOnceTimes, true),
        LOWER(playDailyTimes, SetPlayDailyTimes, true),
        COUNTER(TodyNumClickFreeCoins, false),
        COUNTER(DayFreeVideoGetCoinAmount, false),
        COUNTER(AmountOfClickDayFreeCoins, false),
        COUNTER(WatchLockCharNum, false),
        LOWER(gameOverFullAdCount, SetGameOverFullAdCount, false),
        LOWER(gameOverDoubleCoinsShowCountOneDay, SetGameOverDoubleCoinsShowCountOneDay, false),
        LOWER(gameOverDoubleCoinsShowCountLastDay, SetGameOverDoubleCoinsShowCountLastDay, false),
        LOWER(gameOverLotteryShowCount, SetGameOverLotteryShowCount, false),
        LOWER(watchDoublePlayerLevel, SetWatchDoublePlayerLevel, false),
        LOWER(playerLevel, SetPlayerLevel, false),
        LOWER(showTrialPopupCount, SetShowTrialPopupCount, false),
        LOWER(mainScreenShowCount, SetMainScreenShowCount, true),
        LOWER(gameOverScreenShowCount, SetGameOverScreenShowCount, true),
        LOWER(attributeFreeViewCount, SetAttributeFreeViewCount, true),
        COUNTER(LivingRoomBuildAmount, true),
        COUNTER(BedRoomBuildAmount, true),
        COUNTER(DiningRoomBuildAmount, true),
        COUNTER(BathRoomBuildAmount, true),
        COUNTER(NewPlayerBuildProgress, false),
    };
#undef COUNTER
#undef LOWER
    for (const Counter& c : counters) {
        Clean();
        // Writing the value just read changes nothing, so a mark here tells the setters that mark
        // on any write from those that compare first.
        c.set(c.get());
        EXPECT_EQ(p.IsDirty(), c.always) << c.name << " written with its own value";
        // For the counters that compare first the profile is still unmarked here, so this mark
        // comes from the change of 3.
        c.set(c.get() + 3);
        EXPECT_TRUE(p.IsDirty()) << c.name;
    }

    const DateTime day = Utc(2024, 2, 29, 0, 0);
    struct Date {
        const char* name;
        bool always;
        std::function<void(DateTime)> set;
        std::function<DateTime()> get;
    };
    const std::vector<Date> dates = {
        {"LastPlayTime", true, [&](DateTime v) { p.SetLastPlayTime(v); }, [&] { return p.LastPlayTime(); }},
        {"lastPlayDate", false, [&](DateTime v) { p.SetLastPlayDate(v); }, [&] { return p.lastPlayDate(); }},
        {"firstInstallDate", true, [&](DateTime v) { p.SetFirstInstallDate(v); },
         [&] { return p.firstInstallDate(); }},
        {"IsTodyBoxVideo", false, [&](DateTime v) { p.SetIsTodyBoxVideo(v); },
         [&] { return p.IsTodyBoxVideo(); }},
        {"collectPopupClick", false, [&](DateTime v) { p.SetCollectPopupClick(v); },
         [&] { return p.collectPopupClick(); }},
    };
    for (const Date& d : dates) {
        Clean();
        d.set(d.get());
        EXPECT_EQ(p.IsDirty(), d.always) << d.name;
        // The same two steps as for the counters: first the date's own value, then a different
        // one.
        d.set(day);
        EXPECT_EQ(d.get(), day) << d.name;
        EXPECT_TRUE(p.IsDirty()) << d.name;
    }

    Clean();
    // Three writes of unchanged values share one check, so a setter among them that marks without
    // comparing fails it.
    p.SetBoxVideoCoin(p.boxVideoCoin());
    p.SetBoxVideoGem(p.boxVideoGem());
    p.SetCollectPopupShow(p.collectPopupShow());
    EXPECT_FALSE(p.IsDirty());
    // Negating the stored flag gives a real change whatever its starting value is.
    p.SetBoxVideoGem(!p.boxVideoGem());
    EXPECT_TRUE(p.IsDirty());
}

}  // namespace
