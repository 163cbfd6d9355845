/*
 * Checks the run statistics singleton by setting its inputs directly and reading back score,
 * powerup timers, helmet charge, energy and counters. The fixture first fills a static table of
 * powerup durations, which the timers start from, then clears what the singleton still holds. The
 * timer tests share one path: register an entry, advance time by hand, read the time left. No
 * frames are run; the jetpack test switches the game's state itself, because the timers depend on
 * it.
 */
#include <gtest/gtest.h>

#include "character/Flypack.h"
#include "character/Running.h"
#include "core/profile/PropType.h"
#include "engine/core/Routine.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/Record.h"
#include "support/RunnerScene.h"
#include "track/Upgrades.h"

namespace {

struct GameStatsTest : testsupport::RunnerSceneTest {
    GameStats* statsPtr = nullptr;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        statsPtr = &GameStats::Instance();
        Upgrades::upgrades.clear();
        // Whole seconds are exact in float, and so are the steps taken before a time is read, so
        // the tests can compare times with EXPECT_EQ.
        Upgrades::upgrades[static_cast<int>(PropType::flypack)].durations = {5.0f};
        Upgrades::upgrades[static_cast<int>(PropType::coinmagnet)].durations = {10.0f};
        Upgrades::upgrades[static_cast<int>(PropType::doubleCoins)].durations = {12.0f};
        Upgrades::upgrades[static_cast<int>(PropType::helmet)].durations = {20.0f};
        stats().ClearPowerups();
        stats().Reset();
    }
    void TearDown() override {
        // The table is static, so these durations would otherwise outlive the test.
        Upgrades::upgrades.clear();
        RunnerSceneTest::TearDown();
    }
    GameStats& stats() const { return *statsPtr; }
    // Gives -1 when the type has no entry. An overdue entry can be negative as well, so a test has
    // to choose numbers that keep the two apart.
    float TimeLeft(PropType type) const {
        for (const auto& e : stats().GetActivePowerups())
            if (e->type == type) return e->timeLeft;
        return -1.0f;
    }
};

TEST_F(GameStatsTest, MetersBecomeScoreOncePerAdvance) {
    // The decoration level of a new profile is 1, so a meter is one point.
    const struct {
        float meters;
        int score;
    } steps[] = {{10, 10}, {10, 10}, {7, 10}, {9, 10}, {12, 12}, {12, 12}};
    // Falling back from 10 to 7 takes no points away and returning to 9 earns none. The step to 12
    // adds just the 2 meters beyond the furthest point counted.
    for (const auto& s : steps) {
        stats().meters = s.meters;
        stats().CalculateScore();
        stats().CalculateScore();  // a second call in the same frame adds nothing
        EXPECT_EQ(stats().score(), s.score) << "meters " << s.meters;
    }
}

TEST_F(GameStatsTest, ScoreNeverGoesBelowZero) {
    const struct {
        int additionScore;
        int expected;
    } cases[] = {{0, 40}, {50, 60}, {-100, 0}, {-300, 0}};
    // The expected scores fit a percentage on top of the 40 meters: 50 gives 40 + 20 = 60, -100
    // gives 0, and -300 would give -80, which is held at 0.
    for (const auto& c : cases) {
        stats().Reset();
        stats().SetAdditionScore(c.additionScore);
        stats().meters = 40;
        stats().CalculateScore();
        EXPECT_EQ(stats().score(), c.expected) << "bonus " << c.additionScore;
        EXPECT_GE(stats().score(), 0);
    }
    stats().SetAdditionScore(0);
}

TEST_F(GameStatsTest, OnlyPowerupsChestsAndBlocksScoreAsPickups) {
    const struct {
        PropType type;
        int points;
    } cases[] = {{PropType::flypack, 30},   {PropType::coinmagnet, 30}, {PropType::sliverChest, 30},
                 {PropType::blocks, 30},    {PropType::gem, 0},         {PropType::scorebooster, 0},
                 {PropType::headsprint, 0}, {PropType::helmet, 0}};
    for (const auto& c : cases) {
        stats().Reset();
        stats().AddScoreForPickup(c.type);
        EXPECT_EQ(stats().score(), c.points) << engine::EnumToString(c.type);
    }
}

TEST_F(GameStatsTest, PowerupTimersRunOutAndLeave) {
    stats().RegisterPowerup(PropType::coinmagnet, false, false);
    // Its 12 s lose 4 and then 8 below, with nothing lost during the pause, and so land on exactly
    // 0, the limit at which an entry still stays.
    stats().RegisterPowerup(PropType::doubleCoins, false, false);
    EXPECT_EQ(TimeLeft(PropType::coinmagnet), 10.0f);
    stats().UpdatePowerupTimes(4.0f);
    EXPECT_EQ(TimeLeft(PropType::coinmagnet), 6.0f);
    // Picking it again restarts the full time.
    stats().RegisterPowerup(PropType::coinmagnet, false, false);
    EXPECT_EQ(TimeLeft(PropType::coinmagnet), 10.0f);
    stats().SetPAUSEPOWERUPS(true);
    stats().UpdatePowerupTimes(100.0f);
    EXPECT_EQ(TimeLeft(PropType::coinmagnet), 10.0f);
    stats().SetPAUSEPOWERUPS(false);
    stats().UpdatePowerupTimes(8.0f);  // 2 and exactly 0 left: both still on
    EXPECT_EQ(stats().GetActivePowerups().size(), 2u);
    stats().UpdatePowerupTimes(2.5f);  // both below 0
    EXPECT_TRUE(stats().GetActivePowerups().empty());
    // A removed type expires at the next update, whatever time it had.
    stats().RegisterPowerup(PropType::coinmagnet, false, false);
    stats().RemovePowerup(PropType::coinmagnet);
    stats().UpdatePowerupTimes(0.01f);
    EXPECT_TRUE(stats().GetActivePowerups().empty());
}

TEST_F(GameStatsTest, HelmetGrantedPowerupsEndWithTheHelmet) {
    stats().RegisterPowerup(PropType::helmet, false, false);
    stats().UpdatePowerupTimes(15.0f);  // 5 s of helmet left
    stats().RegisterPowerup(PropType::coinmagnet, true, true);
    EXPECT_EQ(TimeLeft(PropType::coinmagnet), 5.0f);
    // Picking the magnet during the helmet keeps the longer of the two.
    stats().RegisterPowerup(PropType::coinmagnet, true, false);
    EXPECT_EQ(TimeLeft(PropType::coinmagnet), 10.0f);
    // The call that gave a new entry 5 s now meets an existing one and yields 20, neither the 5 s
    // left on the helmet nor the magnet's own 10.
    stats().RegisterPowerup(PropType::coinmagnet, true, true);
    EXPECT_EQ(TimeLeft(PropType::coinmagnet), 20.0f);
    // A head start entry starts empty.
    EXPECT_EQ(stats().RegisterPowerup(PropType::headsprint, false, false)->timeLeft, 0.0f);
}

TEST_F(GameStatsTest, DuringTheJetpackTheHelmetWaitsAndTheFlightIsKept) {
    stats().RegisterPowerup(PropType::helmet, false, false);
    stats().RegisterPowerup(PropType::flypack, false, false);
    scene.game->ChangeState(scene.game->flypack, engine::Routine());
    stats().UpdatePowerupTimes(8.0f);
    EXPECT_EQ(TimeLeft(PropType::helmet), 20.0f);
    EXPECT_EQ(TimeLeft(PropType::flypack), -3.0f);  // the jetpack state ends it
    scene.game->ChangeState(scene.game->running, engine::Routine());
    // One second outside the flight takes the helmet from 20 to 19 and drops the overdue jetpack
    // entry. Had that entry stayed it would read -4, so the -1 below is the value for a missing
    // entry.
    stats().UpdatePowerupTimes(1.0f);
    EXPECT_EQ(TimeLeft(PropType::helmet), 19.0f);
    EXPECT_EQ(TimeLeft(PropType::flypack), -1.0f);  // gone
}

TEST_F(GameStatsTest, HelmetChargeAndEnergyLimits) {
    const int full[] = {180, 300, 400, 500, 500};
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(stats().FullCoinsForHelmet(), full[level]) << level;
        // Besides emptying the charge this moves on to the next requirement; from the fourth on it
        // stays at 500.
        stats().ResetCoinsForHelmet();
    }
    EXPECT_EQ(stats().coinsForHelm(), 0);
    stats().SetEnergy(250);
    EXPECT_EQ(stats().energy(), Record::kDefaultEnergyMax);
}

TEST_F(GameStatsTest, ResetClearsTheRunButKeepsCrossRunCounters) {
    stats().SetCoins(12);
    stats().SetJumps(3);
    stats().SetCoinsInAir(4);
    stats().meters = 30;
    stats().CalculateScore();
    int coinEvents = 0;
    // Added after SetCoins, so the count covers Reset alone. The callback refers to a local
    // variable and must be removed before the test returns.
    stats().OnCoinsChanged.Add(this, [&] { ++coinEvents; });
    stats().Reset();
    EXPECT_EQ(coinEvents, 1);
    EXPECT_EQ(stats().coins(), 0);
    EXPECT_EQ(stats().jumps(), 0);
    EXPECT_EQ(stats().score(), 0);
    EXPECT_EQ(stats().meters, 0.0f);
    EXPECT_EQ(stats().coinsInAir(), 4);
    stats().OnCoinsChanged.Remove(this);
}

}  // namespace
