/*
 * Exercises the reward and progress side of the player profile: pending celebration rewards, the
 * daily login streak, achievements and tasks, multipliers, character and helmet trials, best
 * scores and saved flags. The tests share one pattern: put the profile into a known state through
 * its setters or the accessor A, call Clean(), act once, then compare the getters and IsDirty()
 * with a table of cases. Time-dependent tests pin the clock first, because the streak is worked
 * out from the current local date. Besides the profile, the tests write process-wide objects such
 * as the clock, the achievement list, the game stats and the SDK flags, so each test sets the
 * values it relies on. Restart tests save first and then read the profile through
 * GameDataInfo::Instance() again.
 */
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ProfileOpsTest.h"
#include "core/store/PlayerPrefsDict.h"
#include "decoration/DataBase.h"
#include "engine/core/GameObject.h"
#include "meta/Achievements.h"
#include "meta/CelebrationReward.h"
#include "meta/ChestScreenManager.h"
#include "meta/FreeRewardManager.h"
#include "run/GameStats.h"
#include "sdk/VellSdk.h"
#include "shop/TrialManager.h"
#include "support/ResourceFolder.h"
#include "ui/framework/UIScreenController.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;
using profiletest::OpsTest;
using CT = Characters::CharacterType;
using HelmType = Helmets::HelmType;

// Sets just the identity and the origin, the two fields the list tests depend on; the rest keep
// their defaults.
std::shared_ptr<CelebrationReward> Celebration(int64_t uid, CelebrationRewardOrigin origin) {
    auto reward = std::make_shared<CelebrationReward>();
    reward->Uid = uid;
    reward->CelebrationRewardOrigin = origin;
    return reward;
}

// Reduces the list to its identities in stored order, so one vector comparison checks membership,
// order and duplicates together.
std::vector<int64_t> Uids(const GameDataInfo& profile) {
    std::vector<int64_t> uids;
    for (const auto& reward : profile.pendingRewards())
        uids.push_back(reward->Uid);
    return uids;
}

// Base fixture for the reward tests. It adds control of the local date and a payout shortcut, and
// the achievement and trial fixtures below derive from it.
class RewardsTest : public OpsTest {
protected:
    /// A local wall-clock instant in a zone `zoneMinutes` east of UTC.
    static void AtLocal(int year, int month, int day, int hour, int minute, int zoneMinutes) {
        // The local fields are tagged as UTC so that plain minute arithmetic gives the real
        // instant: 1 January 2025 00:10 at zone 540 becomes 31 December 2024 15:10 UTC.
        const DateTime local(year, month, day, hour, minute, 0, engine::DateTimeKind::Utc);
        Clock::SetFixedUtc(local.AddMinutes(-zoneMinutes));
        // Must be the same offset that was subtracted above, otherwise the profile would see
        // another local time than the one asked for.
        Clock::SetTimeZoneOffsetMinutes(zoneMinutes);
    }
    /// Pays today's reward as the road would once taken, with a streak of `streakBefore` before it.
    void PayOutAt(int year, int month, int day, int hour, int zoneMinutes, int streakBefore) {
        // The clock has to be set before the payout, because AfterGetReward records the current
        // day as the day paid. The streak then grows by one, so a streakBefore of 3 leaves 4.
        AtLocal(year, month, day, hour, 0, zoneMinutes);
        A::Streak(*profile) = streakBefore;
        profile->AfterGetReward();
    }
    // Returns the shared schedule itself, not a copy. A test that wants to compare it before and
    // after must take its own copy.
    const std::vector<Reward>& DailyRows() const { return RewardsData::dailyLandingAwards->rewards; }
};

// ---- Pending rewards ----

TEST_F(RewardsTest, PendingRewardsAreKeptOncePerIdentityWithNewHighScoresLast) {
    using O = CelebrationRewardOrigin;
    // Starting list, reward to add, expected identities in order, and whether the addition must
    // mark the profile for saving.
    struct Case {
        const char* name;
        std::vector<std::pair<int64_t, O>> pending;
        std::pair<int64_t, O> added;
        std::vector<int64_t> result;
        bool marks;
    };
    // An ordinary reward is placed ahead of the first high score and otherwise goes to the end.
    // With high scores 1 and 2 pending, adding unlock 3 gives 3, 1, 2.
    const Case cases[] = {
        {"before the high score",
         {{1, O::CharacterUnlock}, {2, O::NewHighScore}},
         {3, O::HelmetUnlock},
         {1, 3, 2},
         true},
        {"appended without a high score",
         {{1, O::CharacterUnlock}, {2, O::HelmetUnlock}},
         {3, O::Notset},
         {1, 2, 3},
         true},
        {"before the first of two high scores",
         {{1, O::NewHighScore}, {2, O::NewHighScore}},
         {3, O::CharacterUnlock},
         {3, 1, 2},
         true},
        {"a high score joins the end",
         {{1, O::CharacterUnlock}, {2, O::NewHighScore}},
         {3, O::NewHighScore},
         {1, 3, 2},
         true},
        {"into an empty list", {}, {7, O::NewHighScore}, {7}, true},
        {"an identity already pending",
         {{1, O::CharacterUnlock}, {2, O::NewHighScore}},
         {2, O::HelmetUnlock},
         {1, 2},
         false},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<CelebrationReward>> pending;
        for (const auto& [uid, origin] : c.pending)
            pending.push_back(Celebration(uid, origin));
        // Replaces the whole list, so no case inherits rewards from the one before. Clean()
        // follows because only the addition itself may decide the dirty check.
        profile->SetPendingRewards(pending);
        Clean();
        const auto added = Celebration(c.added.first, c.added.second);
        profile->AddPendingReward(added);
        EXPECT_EQ(Uids(*profile), c.result) << c.name;
        // Shared pointers compare by object, not by Uid. In the duplicate case the list keeps its
        // old entry for identity 2, yet this must be the newly passed object.
        EXPECT_EQ(profile->lastAddedReward(), added) << c.name << ": the last added is always the new one";
        // The duplicate case changes the last added reward but not the list, and that alone must
        // not mark the profile.
        EXPECT_EQ(profile->IsDirty(), c.marks) << c.name;
    }
}

TEST_F(RewardsTest, RemovingAPendingRewardDropsItByIdentityAndForgetsItAsTheLastAdded) {
    const auto first = Celebration(1, CelebrationRewardOrigin::CharacterUnlock);
    const auto second = Celebration(2, CelebrationRewardOrigin::HelmetUnlock);
    profile->AddPendingReward(first);
    profile->AddPendingReward(second);
    Clean();

    // A removal that finds no matching identity must leave both the list and the dirty flag alone.
    profile->RemovePendingReward(*Celebration(9, CelebrationRewardOrigin::Notset));
    EXPECT_EQ(Uids(*profile), (std::vector<int64_t>{1, 2}));
    EXPECT_FALSE(profile->IsDirty()) << "nothing matched";

    // This is a different object with a different origin but the same Uid as the first reward,
    // which shows that the Uid alone decides the match.
    profile->RemovePendingReward(*Celebration(1, CelebrationRewardOrigin::Notset));
    EXPECT_EQ(Uids(*profile), std::vector<int64_t>{2});
    EXPECT_EQ(profile->lastAddedReward(), second) << "another identity stays the last added";
    EXPECT_TRUE(profile->IsDirty());

    // Here the removed reward is also the last added one, so that pointer must be cleared together
    // with the list entry. The local shared pointer keeps the object alive while the list lets go
    // of it.
    profile->RemovePendingReward(*second);
    EXPECT_TRUE(profile->pendingRewards().empty());
    EXPECT_EQ(profile->lastAddedReward(), nullptr);

    // The list survives a restart in its order.
    profile->AddPendingReward(Celebration(5, CelebrationRewardOrigin::NewHighScore));
    // Added second but expected first after the restart, because an unlock goes ahead of the
    // pending high score 5.
    profile->AddPendingReward(Celebration(4, CelebrationRewardOrigin::CharacterUnlock));
    // The list reaches storage through this save; the restart then has to rebuild it from there.
    profile->Save();
    Restart();
    EXPECT_EQ(Uids(GameDataInfo::Instance()), (std::vector<int64_t>{4, 5}));
}

// ---- Daily login ----

TEST_F(RewardsTest, TheLoginStreakFollowsWholeLocalDates) {
    struct Case {
        const char* name;
        int zone;       // minutes east of UTC
        int payout[4];  // local year, month, day, hour of the payout
        int check[5];   // local year, month, day, hour, minute of the check
        bool today;
        int streak;  // after the check; the payout left it at 4
    };
    // The same local date keeps the streak and counts as today, the following date keeps the
    // streak but is a new day, and a longer gap resets it to 0. The year must count too: 1 March
    // is day 60 in both 2022 and 2023, and day 61 in 2024, so day numbers alone would read those
    // rows as today and tomorrow.
    const Case cases[] = {
        {"later the same day", 0, {2024, 6, 10, 9}, {2024, 6, 10, 23, 59}, true, 4},
        {"the next day", 0, {2024, 6, 10, 9}, {2024, 6, 11, 0, 0}, false, 4},
        {"after a missed day", 0, {2024, 6, 10, 9}, {2024, 6, 12, 8, 0}, false, 0},
        {"31 December to 1 January", 0, {2023, 12, 31, 20}, {2024, 1, 1, 7, 0}, false, 4},
        {"31 December to 2 January", 0, {2023, 12, 31, 20}, {2024, 1, 2, 7, 0}, false, 0},
        {"a leap year's 31 December to 1 January", 0, {2024, 12, 31, 20}, {2025, 1, 1, 0, 5}, false, 4},
        {"exactly a year later", 0, {2022, 3, 1, 9}, {2023, 3, 1, 9, 0}, false, 0},
        {"a leap year later on the next day of the year", 0, {2023, 3, 1, 9}, {2024, 3, 1, 9, 0}, false, 0},
        // Nine hours east: the local day turns at 15:00 UTC, while the UTC date is still the same.
        {"east, local midnight passed", 540, {2024, 12, 31, 23}, {2025, 1, 1, 0, 10}, false, 4},
        {"east, before local midnight", 540, {2024, 12, 31, 1}, {2024, 12, 31, 23, 50}, true, 4},
        {"east, local day two after", 540, {2024, 12, 30, 23}, {2025, 1, 1, 0, 10}, false, 0},
    };
    for (const Case& c : cases) {
        // Starting from 3, the payout leaves the streak at 4, so an expected 4 means kept and an
        // expected 0 means broken.
        PayOutAt(c.payout[0], c.payout[1], c.payout[2], c.payout[3], c.zone, 3);
        ASSERT_EQ(A::Streak(*profile), 4) << c.name;
        ASSERT_TRUE(A::PaidToday(*profile)) << c.name;
        AtLocal(c.check[0], c.check[1], c.check[2], c.check[3], c.check[4], c.zone);
        Clean();
        // Starts as the opposite of the expected answer, so the check fails if the call does not
        // write its output argument.
        bool today = !c.today;
        EXPECT_EQ(profile->GetDailyLandingDaysInRow(today), c.streak) << c.name;
        EXPECT_EQ(today, c.today) << c.name;
        // The getter also stores what it returns: a broken streak is written back as 0, not merely
        // reported.
        EXPECT_EQ(A::Streak(*profile), c.streak) << c.name;
        // DailyLandingPayOut() is true while a payout is still due, the reverse of the PaidToday
        // flag checked above.
        EXPECT_EQ(profile->DailyLandingPayOut(), !c.today) << c.name << ": a new day clears the paid flag";
        // Asking again on the day of the payout changes nothing and must not cause a save;
        // crossing into a new day does.
        EXPECT_EQ(profile->IsDirty(), !c.today) << c.name;
    }
}

TEST_F(RewardsTest, AStreakFromASaveWithoutTheFullDateFollowsTheDayOfTheYear) {
    // Older saves hold only the day of the year of the last payout.
    struct Case {
        int payoutDayOfYear;
        int check[3];
        bool today;
        int streak;
    };
    // Day 365 followed by 1 January counts as consecutive because 2023 had 365 days. In the leap
    // year 2024, 9 April is day 31 + 29 + 31 + 9 = 100.
    const Case cases[] = {
        {365, {2024, 1, 1}, false, 4},                                 // 31 December 2023 to 1 January
        {365, {2024, 1, 2}, false, 0},  {100, {2024, 4, 9}, true, 4},  // day 100 of 2024
        {100, {2024, 4, 10}, false, 4}, {100, {2024, 4, 11}, false, 0},
    };
    for (const Case& c : cases) {
        // Written straight into the field, since going through PayOutAt would run a real payout
        // and record its date as well.
        A::PayoutDayOfYear(*profile) = c.payoutDayOfYear;
        A::Streak(*profile) = 4;
        // The paid flag starts set in each case, because an earlier case that crossed into a new
        // day clears it.
        A::PaidToday(*profile) = true;
        At(c.check[0], c.check[1], c.check[2], 12, 0);
        bool today = !c.today;
        EXPECT_EQ(profile->GetDailyLandingDaysInRow(today), c.streak) << c.payoutDayOfYear;
        EXPECT_EQ(today, c.today) << c.payoutDayOfYear;
    }

    // A stored date that disagrees with the saved day is not trusted over it.
    PayOutAt(2024, 4, 9, 9, 0, 3);
    // The stored date still says 9 April, day 100. Going by that date, 11 April would be two days
    // later and the streak would drop to 0; going by day 101, it is the next day.
    A::PayoutDayOfYear(*profile) = 101;  // a profile copy newer than the stored date
    At(2024, 4, 11, 12, 0);
    bool today = true;
    EXPECT_EQ(profile->GetDailyLandingDaysInRow(today), 4) << "day 102 follows day 101";
    EXPECT_FALSE(today);
}

TEST_F(RewardsTest, AStreakDaySurvivesARestart) {
    // Pays on the last evening of the year in a zone one hour east of UTC, so the reloaded profile
    // has to carry the streak across both a restart and a change of year.
    PayOutAt(2025, 12, 31, 21, 60, 3);
    EXPECT_FALSE(profile->IsDirty()) << "the payout saves at once";
    Restart();
    GameDataInfo& reloaded = GameDataInfo::Instance();
    AtLocal(2026, 1, 1, 8, 0, 60);
    bool today = true;
    EXPECT_EQ(reloaded.GetDailyLandingDaysInRow(today), 4);
    EXPECT_FALSE(today);
    A::Streak(reloaded) = 4;
    // 31 December is day 365 in both 2025 and 2026, so only a saved year can tell this date from
    // the day of the payout.
    AtLocal(2026, 12, 31, 8, 0, 60);
    EXPECT_EQ(reloaded.GetDailyLandingDaysInRow(today), 0) << "a year later is not today";
    EXPECT_FALSE(today);
}

// Streaks 0 to 5 offer their schedule row through the free reward popup and count as paid when the
// reward is taken. From streak 6 on, gold chests are handed out at once, also past the end of the
// schedule.
TEST_F(RewardsTest, EachStreakDayPaysItsRowAndTheFinalDaysPayGoldChests) {
    ASSERT_EQ(DailyRows().size(), 7u) << "the cases below follow a seven-day schedule";
    // The chest branch opens its popup through a screen controller, so one has to exist before the
    // loop.
    UIScreenController* screens = engine::GameObject::Create("Screens")->AddComponent<UIScreenController>();
    // A real copy, not a reference. The comparison after the loop needs the amounts as they were
    // before any payout.
    const std::vector<Reward> authored = DailyRows();
    for (int streak = 0; streak <= 8; ++streak) {
        SCOPED_TRACE("streak " + std::to_string(streak));
        // Moves to a fresh date for each streak, 1 May for streak 0 up to 9 May for streak 8, so
        // the previous payout does not count as today's.
        At(2024, 5, 1 + streak, 12, 0);
        A::Streak(*profile) = streak;
        A::PaidToday(*profile) = false;
        // Chests from earlier rounds stay in the manager, so the checks compare against this count
        // and also use it as the index of the first new chest.
        const int chestsBefore = ChestScreenManager::Count();
        int called = 0;
        profile->ReceiveDailyLandingPayout(3, [&] { ++called; });
        const FreeRewardPopupData* road = FreeRewardManager::Instance().GetRewardPopupData();
        // Day seven is streak 6, since the streak counts days already paid. Staying below 6 also
        // keeps the index into the seven authored rows in range.
        if (streak < 6) {
            ASSERT_NE(profile->GetReward(), nullptr);
            ASSERT_NE(road, nullptr);
            ASSERT_EQ(road->rewards.size(), 1u);
            EXPECT_EQ(road->rewards[0].rewardType, authored[static_cast<size_t>(streak)].rewardType);
            // The multiplier 3 scales the amount in the popup's own reward; the schedule row has
            // to stay as authored.
            EXPECT_EQ(road->rewards[0].number, authored[static_cast<size_t>(streak)].number * 3);
            EXPECT_EQ(road->statistics, "daily_login");
            EXPECT_FALSE(road->awarded);
            EXPECT_EQ(called, 0) << "paid once the player takes the reward";
            EXPECT_FALSE(A::PaidToday(*profile));
            // Plays the part of the player taking the reward. Only now may the caller's callback
            // run, the day be marked paid and the streak grow.
            road->getCallback();
            EXPECT_EQ(ChestScreenManager::Count(), chestsBefore);
        } else {
            EXPECT_EQ(profile->GetReward(), nullptr);
            // For chests the multiplier is the number of chests, so 3 gives three of them.
            EXPECT_EQ(ChestScreenManager::Count(), chestsBefore + 3);
            EXPECT_EQ(ChestScreenManager::Get(chestsBefore), Chest::Type::Gold);
            EXPECT_EQ(screens->GetCurrentPopupName(), "ChestPopup");
        }
        // From here both branches must agree: one callback, today paid, streak one higher and the
        // profile already saved.
        EXPECT_EQ(called, 1);
        EXPECT_TRUE(A::PaidToday(*profile));
        EXPECT_EQ(A::Streak(*profile), streak + 1);
        EXPECT_FALSE(profile->IsDirty()) << "saved at once";

        // A second request on the same date must be refused, even though the streak has already
        // moved on to the next row.
        profile->ReceiveDailyLandingPayout(3, [&] { ++called; });
        EXPECT_EQ(called, 1) << "today's reward is paid only once";
    }
    // The schedule itself is never multiplied: the popup keeps showing the authored amounts.
    for (size_t i = 0; i < authored.size(); ++i)
        EXPECT_EQ(DailyRows()[i].number, authored[i].number) << "row " << i;
}

TEST_F(RewardsTest, TheDailyLoginPopupIsDueAfterARunOnlyWhileTodayIsUnpaid) {
    At(2024, 5, 2, 12, 0);
    // PayOutAt moves the clock back to 1 May, which is why the date is set to 2 May again right
    // after it.
    PayOutAt(2024, 5, 1, 12, 0, 0);
    At(2024, 5, 2, 12, 0);
    Clean();
    // The last payout was yesterday, so finishing a run has to notice the new day and make the
    // popup due.
    profile->RunCompleted();
    EXPECT_TRUE(profile->IsDirty());
    EXPECT_TRUE(profile->shouldShowDailyLandingPopup()) << "today is not paid yet";
    EXPECT_FALSE(profile->hasShowDailyLandingPopup());

    PayOutAt(2024, 5, 2, 13, 0, 1);
    // The first run left this flag raised. It is lowered by hand so that a false after the next
    // run shows that the run did not raise it again.
    profile->SetShouldShowDailyLandingPopup(false);
    profile->RunCompleted();
    EXPECT_FALSE(profile->shouldShowDailyLandingPopup());
    EXPECT_TRUE(profile->hasShowDailyLandingPopup());

    // Once shown in this start, later runs leave the popup alone.
    At(2024, 5, 3, 12, 0);
    // 3 May is unpaid, so the date alone would make the popup due; the flag saying it was already
    // shown holds it back.
    profile->RunCompleted();
    EXPECT_FALSE(profile->shouldShowDailyLandingPopup());

    const int runs = profile->numberOfRuns();
    const int sinceGuide = A::RunsSinceLastGuide(*profile);
    profile->StartNewRun();
    EXPECT_EQ(profile->numberOfRuns(), runs + 1);
    EXPECT_EQ(A::RunsSinceLastGuide(*profile), sinceGuide + 1);
    // At their largest values both counts stay there.
    profile->SetNumberOfRuns(INT_MAX);
    A::RunsSinceLastGuide(*profile) = INT_MAX;
    profile->StartNewRun();
    EXPECT_EQ(profile->numberOfRuns(), INT_MAX);
    EXPECT_EQ(A::RunsSinceLastGuide(*profile), INT_MAX);
}

// ---- Achievements ----

class AchievementsTest : public RewardsTest {
protected:
    // The base fixture comes first, then the folder, then the file, and loading last, since
    // LoadFile reads what was just written.
    void SetUp() override {
        RewardsTest::SetUp();
        // Three achievements with aims 2, 3 and 1; the rest of the profile's 25 have none.
        std::string list = "[";
        for (int aim : {2, 3, 1}) {
            if (list.size() > 1) list += ",";
            // Each array element is a string that itself contains JSON, hence the double escaping.
            // The first element decodes to an object with type 0 and aim 2.
            list += "\"{\\\"type\\\":0,\\\"aim\\\":" + std::to_string(aim) + "}\"";
        }
        list += "]";
        resources.emplace();
        resources->Write("Text/Task/Achievements.json", list);
        ASSERT_TRUE(Achievements::LoadFile());
    }
    // The loaded list belongs to the Achievements class and outlives the fixture, so it is
    // replaced with an empty one while the folder still exists. Only then are the folder and the
    // base fixture torn down.
    void TearDown() override {
        resources->Write("Text/Task/Achievements.json", "[]");
        Achievements::LoadFile();
        resources.reset();
        RewardsTest::TearDown();
    }
    // Optional so that its lifetime can be set by hand: created in SetUp after the base is ready,
    // and released in TearDown before the base goes.
    std::optional<testsupport::ResourceFolder> resources;
};

TEST_F(AchievementsTest, FlagsAreKeptForTheTwentyFiveAchievementsOnly) {
    struct Case {
        int index;
        bool inside;
    };
    // Valid indexes run from 0 to 24. The rows probe both edges, and INT_MAX as an extreme value.
    const Case cases[] = {{-1, false}, {0, true}, {12, true}, {24, true}, {25, false}, {INT_MAX, false}};
    for (const Case& c : cases) {
        Clean();
        // A write outside the range must be dropped without marking the profile, and reading such
        // an index back gives false.
        profile->SetCurrentAchivementReward(c.index, true);
        EXPECT_EQ(profile->IsDirty(), c.inside) << c.index;
        Clean();
        profile->SetCurrentAchivementNotify(c.index, true);
        EXPECT_EQ(profile->IsDirty(), c.inside) << c.index;
        EXPECT_EQ(profile->GetCurrentAchievementAward(c.index), c.inside) << c.index;
        EXPECT_EQ(profile->GetCurrentAchievementNotify(c.index), c.inside) << c.index;
    }
    profile->SetCurrentAchivementNotify(12, false);
    EXPECT_FALSE(profile->GetCurrentAchievementNotify(12));
    EXPECT_TRUE(profile->GetCurrentAchievementAward(12)) << "the two flags are apart";
}

TEST_F(AchievementsTest, AClaimWaitsWhileACompletedAchievementsRewardIsUnclaimed) {
    struct Case {
        const char* name;
        int progress[3];
        bool claimed[3];
        bool waiting;
    };
    // An award waits when some achievement's progress equals its aim and its claim flag is unset.
    // With aims 2, 3 and 1, progress 0, 1, 1 completes only the third. Progress 5 against aim 2
    // does not count, as the match is exact.
    const Case cases[] = {
        {"nothing complete", {0, 0, 0}, {false, false, false}, false},
        {"one complete, unclaimed", {2, 0, 0}, {false, false, false}, true},
        {"one complete, claimed", {2, 0, 0}, {true, false, false}, false},
        {"past the aim is not complete", {5, 0, 0}, {false, false, false}, false},
        {"the last one complete", {0, 1, 1}, {false, false, false}, true},
        {"every complete one claimed", {2, 3, 1}, {true, true, true}, false},
        {"a claim without completion", {0, 0, 0}, {true, true, true}, false},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            // Achievement i keeps its progress under task number i + 3, because the numbers 0 to 2
            // belong to the current task set.
            profile->SetCurrentTaskProgress(i + 3, c.progress[i]);
            profile->SetCurrentAchivementReward(i, c.claimed[i]);
        }
        EXPECT_EQ(profile->GetAllAchievementAward(), c.waiting) << c.name;
    }
    // An achievement the list lacks is never complete, whatever its flags.
    profile->SetCurrentTaskProgress(3 + 20, 0);
    // Index 20 is a valid flag slot but has no aim. A missing aim treated as 0 would match its
    // progress of 0 and wrongly report an award.
    profile->SetCurrentAchivementReward(20, false);
    // Claims the three listed achievements so that none of them could be the cause of a waiting
    // award.
    for (int i = 0; i < 3; ++i)
        profile->SetCurrentAchivementReward(i, true);
    EXPECT_FALSE(profile->GetAllAchievementAward());
}

TEST_F(AchievementsTest, TaskNumbersFromThreeCountTheAchievements) {
    profile->InitCurrentTaskSet(4, 3, true);
    struct Case {
        int task;
        int target;
        bool reached;
        int progress;
    };
    // Each row counts once more on the same task as the row before it.
    const Case cases[] = {
        {0, 2, false, 1}, {0, 2, true, 2},  {0, 2, false, 2},  // at the target nothing more counts
        {2, 1, true, 1},  {4, 3, false, 1}, {4, 3, false, 2}, {4, 3, true, 3}, {27, 1, true, 1},
    };
    for (const Case& c : cases) {
        Clean();
        EXPECT_EQ(profile->IncreaseCurrentTaskProgress(c.task, c.target), c.reached) << "task " << c.task;
        EXPECT_EQ(profile->GetCurrentTaskProgress(c.task), c.progress) << "task " << c.task;
    }
    EXPECT_EQ(profile->GetCurrentTaskProgress(1), 0);
    EXPECT_EQ(profile->GetCurrentTaskProgress(3 + 25), 0) << "beyond the achievements";
    EXPECT_EQ(profile->GetCurrentTaskProgress(-1), 0);
    // Three increments brought task 4 to 3, which meets the aim of achievement 1 while its reward
    // is still unclaimed.
    EXPECT_TRUE(profile->GetAllAchievementAward()) << "task 4 is achievement 1, whose aim is 3";
}

// ---- Tasks and the multipliers ----

TEST_F(RewardsTest, TheTaskSetSetsTheRawMultiplier) {
    // The multiplier is the set number plus one, held between 1 and 30: set 10 gives 11, set 29
    // gives 30, and set 500 still gives 30.
    const std::pair<int, int> cases[] = {{-1, 1},  {0, 1},   {1, 2},   {10, 11},
                                         {28, 29}, {29, 30}, {30, 30}, {500, 30}};
    for (const auto& [set, multiplier] : cases) {
        A::CurrentTaskSet(*profile) = set;
        EXPECT_EQ(profile->rawMultiplier(), multiplier) << "set " << set;
    }

    A::CurrentTaskSet(*profile) = 2;
    int changes = 0;
    profile->onScoreMultiplierChanged.Add(this, [&] { ++changes; });
    Clean();
    // Choosing the current set again does nothing even though a reset is requested, so it neither
    // marks the profile nor announces a change.
    profile->InitCurrentTaskSet(2, 3, true);
    EXPECT_FALSE(profile->IsDirty()) << "already current";
    EXPECT_EQ(changes, 0);
    profile->SetCurrentTaskProgress(1, 4);
    Clean();
    // The last argument decides what happens to progress when the set really changes: false
    // carries it over, true clears it as in the next call.
    profile->InitCurrentTaskSet(3, 3, false);
    EXPECT_EQ(profile->GetCurrentTaskProgress(1), 4) << "kept without a reset";
    EXPECT_TRUE(profile->IsDirty());
    EXPECT_EQ(changes, 1);
    profile->InitCurrentTaskSet(4, 3, true);
    EXPECT_EQ(profile->GetCurrentTaskProgress(1), 0);
    EXPECT_EQ(profile->currentTaskSet(), 4);

    // Zero works as "not stored": with set 4 current it reads as 4 + 1 = 5. Other stored values
    // are returned as they are.
    A::TaskCompletedSum(*profile) = 0;
    EXPECT_EQ(profile->taskCompletedSum(), 5) << "a stored 0 reads as the current set plus one";
    profile->SetTaskCompletedSum(9);
    EXPECT_EQ(profile->taskCompletedSum(), 9);
}

TEST_F(RewardsTest, TheScoreMultiplierAddsTheBoosterToTheBuildLevelAndDoubles) {
    struct Case {
        float level;
        bool booster;
        bool doubled;
        int multiplier;
    };
    // The level loses its fraction, the booster adds 5, and doubling comes last: (3 + 5) * 2 = 16.
    // Level 3.7 doubled gives 3 * 2 = 6, where doubling first would give 7.
    const Case cases[] = {
        {1.0f, false, false, 1},
        {3.0f, true, true, 16},
        {3.7f, false, true, 6},
        {2.0f, true, false, 7},
    };
    for (const Case& c : cases) {
        // The level and the booster live in shared singletons outside the profile, so each case
        // writes all three inputs instead of relying on what the previous one left.
        Cultivate::DataBase::Instance().level = c.level;
        GameStats::Instance().SetScoreBoosterActivated(c.booster);
        profile->SetDoubleScore(c.doubled);
        EXPECT_EQ(profile->scoreMultiplier(), c.multiplier)
            << c.level << " " << c.booster << " " << c.doubled;
    }

    std::vector<bool> coinDoubling;
    profile->onSpawnedObjectChanged.Add(this, [&](const std::string& name, bool on) {
        EXPECT_EQ(name, "Coin");
        coinDoubling.push_back(on);
    });
    Clean();
    profile->SetDoubleCoins(true);
    // Repeats the current value and must stay silent, which is why the recorded list holds two
    // entries for three calls.
    profile->SetDoubleCoins(true);
    profile->SetDoubleCoins(false);
    EXPECT_EQ(coinDoubling, (std::vector<bool>{true, false})) << "only changes are announced";
    EXPECT_FALSE(profile->IsDirty()) << "doubling is not saved";
}

TEST_F(RewardsTest, SideMissionProgressStartsAtZerosAndKeepsItsValues) {
    Clean();
    // Writes back the value just read; unlike many setters here, this one marks the profile
    // without comparing.
    profile->SetCurrentSideMissionSet(profile->currentSideMissionSet());
    EXPECT_TRUE(profile->IsDirty()) << "marks always";
    profile->InitCurrentSideMissionProgress(0, 2, true);
    profile->SetCurrentSideMissionProgress(0, 5);
    profile->SetCurrentSideMissionProgress(1, 7);
    profile->InitCurrentSideMissionProgress(0, 2, false);
    EXPECT_EQ(profile->GetCurrentSideMissionProgress(0), 0);
    EXPECT_EQ(profile->GetCurrentSideMissionProgress(1), 7);
    // Indexes that were not written, past the two in use or below zero, read as 0.
    EXPECT_EQ(profile->GetCurrentSideMissionProgress(2), 0);
    EXPECT_EQ(profile->GetCurrentSideMissionProgress(-1), 0);
}

// ---- Character trials ----

class TrialsTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // The profile has no trial of its own to set here. NextTrialLevel works on the
        // currentTrialInfo of this component, which the tests fill through Offer.
        trials = engine::GameObject::Create("Trials")->AddComponent<TrialManager>();
        screens = engine::GameObject::Create("Screens")->AddComponent<UIScreenController>();
    }
    // Sets up the trial, the active slot and the packed slot value together. The slot must exist,
    // since the value is written by index without a check.
    void Offer(TrialInfo info, int slot, int value) {
        trials->currentTrialInfo = info;
        A::TrialIndex(*profile) = slot;
        A::TrialProgress(*profile)[static_cast<size_t>(slot)] = value;
    }
    static TrialInfo CharacterTrial(CT type, int theme, int aim) {
        TrialInfo info;
        info.type = TrialType::Character;
        info.characterType = type;
        info.characterThemeId = theme;
        info.aim = aim;
        return info;
    }
    static TrialInfo HelmetTrial(HelmType type, int aim) {
        TrialInfo info;
        info.type = TrialType::Helmet;
        info.helmetType = type;
        info.aim = aim;
        return info;
    }
    TrialManager* trials = nullptr;
    UIScreenController* screens = nullptr;
};

TEST_F(TrialsTest, ASlotHoldsItsLevelInTheLastTwoDigitsAndEachLevelClearsTheProgress) {
    struct Case {
        int value;
        int progress;
        int level;
        int after;
    };
    // A slot packs progress * 100 + level into one number. 312 is progress 3 at level 12, and the
    // next level stores 13: the level goes up and the progress part is gone.
    const Case cases[] = {{312, 3, 12, 13}, {0, 0, 0, 1}, {99, 0, 99, 100}, {1005, 10, 5, 6}};
    for (const Case& c : cases) {
        // The aim of 1000 lies above all the levels in the table, so no case ends the trial.
        Offer(CharacterTrial(CT::pirate, 0, 1000), 1, c.value);
        EXPECT_EQ(profile->CurrentTrialInfoProgress(), c.progress) << c.value;
        EXPECT_EQ(profile->CurrentTrialInfoLevel(), c.level) << c.value;
        Clean();
        profile->NextTrialLevel();
        EXPECT_EQ(A::TrialProgress(*profile)[1], c.after) << c.value;
        EXPECT_TRUE(profile->IsDirty()) << "a trial level must survive a restart";
        EXPECT_TRUE(trials->currentTrialInfo.has_value()) << "below the aim the trial goes on";
    }

    trials->currentTrialInfo.reset();
    A::TrialProgress(*profile)[1] = 4;
    profile->NextTrialLevel();
    EXPECT_EQ(A::TrialProgress(*profile)[1], 4) << "no trial, no level";
}

TEST_F(TrialsTest, ASlotIndexPastTheEndReadsTheLastSlot) {
    A::TrialProgress(*profile) = {101, 202, 303};
    struct Case {
        int index;
        int level;
        int next;
    };
    // Indexes 3 and 40 read the last slot, and the step after the last slot wraps to 0. A negative
    // index reads as 0 and steps to slot 0.
    const Case cases[] = {{0, 1, 1}, {2, 3, 0}, {3, 3, 0}, {40, 3, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        A::TrialIndex(*profile) = c.index;
        EXPECT_EQ(profile->CurrentTrialInfoLevel(), c.level) << c.index;
        // The slot values repeat the same number in both parts, 303 being progress 3 and level 3,
        // so one expected column serves both getters.
        EXPECT_EQ(profile->CurrentTrialInfoProgress(), c.level) << c.index;
        Clean();
        EXPECT_EQ(profile->NextTrial(), c.next) << c.index;
        EXPECT_EQ(profile->currentTrialIndex(), c.next) << c.index;
    }
    Offer(CharacterTrial(CT::pirate, 0, 50), 2, 303);
    // Set after Offer, which needs a real slot to write to. The level is then counted in the last
    // slot, 303 becoming 4, and the bad index is logged.
    A::TrialIndex(*profile) = 7;
    profile->NextTrialLevel();
    EXPECT_EQ(A::TrialProgress(*profile), (std::vector<int>{101, 202, 4})) << "the last slot counts it";
    EXPECT_TRUE(Logged("trial slot 7 does not exist"));
}

TEST_F(TrialsTest, ACharacterTrialAtItsAimGivesTheCharacterOrItsOutfit) {
    ASSERT_FALSE(profile->IsCharacterTypeUnlock(CT::pirate));
    // 501 is progress 5 at level 1, so with an aim of 3 the first step reaches level 2 and the
    // second completes the trial.
    Offer(CharacterTrial(CT::pirate, 0, 3), 0, 501);
    profile->NextTrialLevel();
    EXPECT_FALSE(profile->IsCharacterTypeUnlock(CT::pirate)) << "level 2 of 3";
    profile->NextTrialLevel();
    EXPECT_TRUE(profile->IsCharacterTypeUnlock(CT::pirate));
    // The collected amount is filled to INT_MAX, so the unlock does not depend on how many the
    // character would need.
    EXPECT_EQ(profile->GetCollectedAmount(CT::pirate), INT_MAX);
    EXPECT_EQ(profile->currentCharacter(), static_cast<int>(CT::pirate)) << "selected for play";
    EXPECT_FALSE(trials->currentTrialInfo.has_value());
    EXPECT_FALSE(profile->IsDirty()) << "saved at once";
    ASSERT_EQ(profile->pendingRewards().size(), 1u);
    EXPECT_EQ(profile->pendingRewards()[0]->CelebrationRewardOrigin,
              CelebrationRewardOrigin::CharacterUnlock);

    ASSERT_FALSE(profile->IsThemeUnlockedForCharacter(CT::slick, 2));
    // A theme other than 0 makes this an outfit trial. Level 0 with an aim of 1 completes in a
    // single step.
    Offer(CharacterTrial(CT::slick, 2, 1), 2, 0);
    profile->NextTrialLevel();
    EXPECT_TRUE(profile->IsThemeUnlockedForCharacter(CT::slick, 2));
    EXPECT_EQ(profile->currentCharacter(), static_cast<int>(CT::slick));
    EXPECT_EQ(profile->currentThemeIndex(), 2);
    EXPECT_EQ(profile->GetCollectedAmount(CT::slick), 0) << "an outfit trial gives only the outfit";
    EXPECT_FALSE(trials->currentTrialInfo.has_value());
}

TEST_F(TrialsTest, AHelmetTrialAtItsAimGivesAndChoosesTheHelmet) {
    Offer(HelmetTrial(HelmType::raceR, 1), 1, 0);
    Clean();
    profile->NextTrialLevel();
    EXPECT_TRUE(A::OwnedHelmets(*profile).at(HelmType::raceR));
    EXPECT_EQ(profile->currentHelmet(), HelmType::raceR);
    EXPECT_FALSE(trials->currentTrialInfo.has_value());
    // Unlike the character trial above, which has already saved, the helmet trial leaves the
    // profile marked for a later save.
    EXPECT_TRUE(profile->IsDirty());

    TrialInfo unknown;
    // A value that is neither Character nor Helmet; reaching the aim must still clear the trial,
    // or it would stay current.
    unknown.type = static_cast<TrialType>(7);
    unknown.aim = 1;
    Offer(unknown, 0, 0);
    profile->NextTrialLevel();
    EXPECT_FALSE(trials->currentTrialInfo.has_value()) << "an unknown kind of trial simply ends";
}

// ---- Scores, options and flags ----

TEST_F(RewardsTest, ScoresOnlyEverImprove) {
    GameDataInfo& p = *profile;
    struct Case {
        const char* name;
        std::function<void(int)> set;
        std::function<int()> get;
        int start;
        int write;
        int result;
    };
    const auto highest = [&](int v) { p.SetHighestScore(v); };
    const auto weekly = [&](int v) { p.SetWeeklyHighestScore(v); };
    const auto race = [&](int v) { p.SetRaceHighestScore(v); };
    const auto getHighest = [&] { return p.highestScore(); };
    const auto getWeekly = [&] { return p.weeklyHighestScore(); };
    const auto getRace = [&] { return p.RaceHighestScore(); };
    // The race score improves downwards: from 100, writing 150 is ignored and 40 is kept. Row
    // order matters for weekly and race, because once a better value is stored the loop cannot
    // bring them back to 100, so their improving rows come last.
    const Case cases[] = {
        {"best, lower", highest, getHighest, 100, 50, 100},
        {"best, equal", highest, getHighest, 100, 100, 100},
        {"best, higher", highest, getHighest, 100, 150, 150},
        {"weekly, lower", weekly, getWeekly, 100, 50, 100},
        {"weekly, higher", weekly, getWeekly, 100, 101, 101},
        {"race, higher", race, getRace, 100, 150, 100},
        {"race, equal", race, getRace, 100, 100, 100},
        {"race, lower", race, getRace, 100, 40, 40},
    };
    int raised = 0;
    p.onHighestScoreChanged.Add(this, [&] { ++raised; });
    for (const Case& c : cases) {
        // Every score can be brought to any start: the best by its reset, the others from the new
        // profile's values (0 and 100000) in their own direction.
        p.ResetHighestScoreTo(c.start);
        p.SetWeeklyHighestScore(c.start);
        p.SetRaceHighestScore(c.start);
        // Stops the test if a start value could not be set, for example when a new row follows one
        // that already improved the same score.
        ASSERT_EQ(c.get(), c.start) << c.name;
        // Cleared after the setup, since bringing the scores to their start may itself raise the
        // event.
        raised = 0;
        Clean();
        c.set(c.write);
        EXPECT_EQ(c.get(), c.result) << c.name;
        EXPECT_EQ(p.IsDirty(), c.result != c.start) << c.name;
        // Only the best score has an event under test here, and its rows are picked by the start
        // of their name, so a renamed row would lose this check.
        if (std::string(c.name).starts_with("best")) {
            EXPECT_EQ(raised, c.result != c.start ? 1 : 0) << c.name;
        }
    }
    p.ResetHighestScoreTo(10);
    EXPECT_EQ(p.highestScore(), 10) << "a reset stores any value";
}

TEST_F(RewardsTest, OptionsAndFlagsMarkAsTheirKindSays) {
    GameDataInfo& p = *profile;
    struct Case {
        const char* name;
        std::function<void(bool)> set;
        std::function<bool()> get;
        // True for setters that mark the profile even when the value stays the same; false for
        // those that compare first.
        bool marksAlways;
    };
    const Case cases[] = {
        {"sound", [&](bool v) { p.SetOptionSound(v); }, [&] { return p.OptionSound(); }, false},
        {"effects", [&](bool v) { p.SetOptionEffect(v); }, [&] { return p.OptionEffect(); }, false},
        {"tutorial", [&](bool v) { p.SetTutorialCompleted(v); }, [&] { return p.tutorialCompleted(); },
         false},
        {"dialogue", [&](bool v) { p.SetDialogueCompleted(v); }, [&] { return p.dialogueCompleted(); },
         false},
        {"special track", [&](bool v) { p.SetHadShowSpecialTrack(v); },
         [&] { return p.HadShowSpecialTrack(); }, false},
        {"new player", [&](bool v) { p.SetIsNewPlayer(v); }, [&] { return p.isNewPlayer(); }, false},
        {"facebook", [&](bool v) { p.SetHasFacebookLogin(v); }, [&] { return p.hasFacebookLogin(); }, true},
        {"rated", [&](bool v) { p.SetHasRated(v); }, [&] { return p.hasRated(); }, true},
        {"low performance", [&](bool v) { p.SetIsLowPerformance(v); }, [&] { return p.isLowPerformance(); },
         true},
    };
    for (const Case& c : cases) {
        // Starts from whatever the profile holds, so the table does not depend on the default of
        // any flag.
        const bool now = c.get();
        Clean();
        c.set(now);
        EXPECT_EQ(p.IsDirty(), c.marksAlways) << c.name << " written unchanged";
        Clean();
        c.set(!now);
        EXPECT_EQ(c.get(), !now) << c.name;
        EXPECT_TRUE(p.IsDirty()) << c.name;
    }

    // Negative years are stored as 0, while zero and positive years are kept unchanged.
    const std::pair<int, int> years[] = {{-1990, 0}, {-1, 0}, {0, 0}, {1990, 1990}};
    for (const auto& [written, stored] : years) {
        p.SetBirthYear(written);
        EXPECT_EQ(p.BirthYear(), stored) << written;
    }
    Clean();
    p.SetHasShowCharacterSpectialsPopup(true);
    EXPECT_FALSE(p.IsDirty()) << "a popup flag of this start only";
}

TEST_F(RewardsTest, RemovingAdsAndSubscribingSwitchTheBackHomeAd) {
    VellSdk& sdk = VellSdk::Instance();
    int removed = 0;
    int subscribed = 0;
    profile->OnPayAdPurchaseSuccessed.Add(this, [&] { ++removed; });
    profile->OnSubscribed.Add(this, [&] { ++subscribed; });

    // A shared SDK flag, set to a known value first so that the change made by subscribing can be
    // seen.
    sdk.BACK_HOME_AD_ENABLE = true;
    profile->SetHasSubscribed(true);
    EXPECT_FALSE(sdk.BACK_HOME_AD_ENABLE);
    EXPECT_TRUE(profile->hasRemoveAds()) << "the subscription removes ads";
    // Ending the subscription brings the ad back, as nothing else has removed ads at this point.
    // Both directions raise OnSubscribed, hence the count of 2.
    profile->SetHasSubscribed(false);
    EXPECT_TRUE(sdk.BACK_HOME_AD_ENABLE);
    EXPECT_FALSE(profile->hasRemoveAds());
    EXPECT_EQ(subscribed, 2);

    Clean();
    profile->SetHasRemoveAds(true);
    EXPECT_FALSE(sdk.BACK_HOME_AD_ENABLE);
    EXPECT_TRUE(profile->IsDirty()) << "a purchase must survive a restart";
    profile->SetHasRemoveAds(true);
    // The count runs from the start of the test, so it also shows that the two subscription
    // changes did not raise the ad purchase event.
    EXPECT_EQ(removed, 1) << "only a change is announced";
    EXPECT_EQ(std::string(GameDataInfo::videoTag), "default");
    EXPECT_EQ(std::string(GameDataInfo::nativeTag), "loading1");
}

}  // namespace
