/*
 * Checks how the run's speed climbs inside a band of minimum, maximum and duration, and what a
 * change of band does to it. The first test calls the static ramp function alone. The others share
 * a fixture that gives the scene's manager bands with round numbers, starts the ramp, advances
 * frames and reads the level speed. A band switch is expected to move the ramp's start mark so
 * that the level carries on, while a sprint and a halo begin at their band's minimum.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/SaveMeManager.h"
#include "run/Speed.h"
#include "run/SpeedManager.h"
#include "support/RunnerScene.h"
#include "track/TrackController.h"

using namespace engine;

namespace {

using Info = SpeedManager::SpeedInfo;

TEST(SpeedRampTest, RampHoldsItsEndsAndExtrapolatesBeforeTheStart) {
    // The band gains 100 in 10 s, so 5 s gives 150 going up or down. Times past the end hold the
    // last value, but a time before the start isn't clamped: -5 s upward gives 50, below the
    // minimum.
    const Info band{100.0f, 200.0f, 10.0f};
    const struct {
        float t;
        bool up;
        float speed;
    } cases[] = {{0, true, 100},  {5, true, 150},  {10, true, 200},  {25, true, 200}, {-5, true, 50},
                 {0, false, 200}, {5, false, 150}, {10, false, 100}, {30, false, 100}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(SpeedManager::SetSpeed(c.t, band, c.up), c.speed) << c.t << (c.up ? " up" : " down");
    EXPECT_FLOAT_EQ(SpeedManager::GetAcc(band), 10.0f);
    const Info fresh;
    EXPECT_EQ(fresh.min, 110.0f);
    EXPECT_EQ(fresh.max, 220.0f);
    EXPECT_EQ(fresh.rampUpDuration, 200.0f);
}

struct SpeedTest : testsupport::RunnerSceneTest {
    // A quarter second is exact in binary, so frame times add up without rounding and 5 s is 20
    // frames.
    static constexpr float kDt = 0.25f;
    Speed* speed = nullptr;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        SpeedManager* m = scene.speeds;
        m->normalSpeed = {100.0f, 200.0f, 10.0f};
        m->raceSpeed = {150.0f, 250.0f, 20.0f};
        m->sprintSpeed = {260.0f, 300.0f, 10.0f};
        m->highSpeed = {120.0f, 400.0f, 28.0f};
        m->lowSpeed = {60.0f, 160.0f, 5.0f};
        speed = scene.speed;
        speed->Intro();
    }
    // Band switches set their mark on the fixed-step clock, which may trail the frame clock by a step.
    static float Slack(const Info& band) {
        return SpeedManager::GetAcc(band) * Time::fixedDeltaTime() + 0.01f;
    }
    void Run(float seconds) { Frames(static_cast<int>(seconds / kDt), kDt); }
};

TEST_F(SpeedTest, TheEndlessRunRampsFromMinToMaxAndStays) {
    EXPECT_EQ(speed->currentLevelSpeed, 100.0f);
    EXPECT_EQ(speed->currentSpeed, 100.0f);
    Run(5.0f);
    EXPECT_NEAR(speed->currentLevelSpeed, 150.0f, 0.01f);
    Run(5.0f);
    EXPECT_NEAR(speed->currentLevelSpeed, 200.0f, 0.01f);
    Run(20.0f);
    EXPECT_EQ(speed->currentLevelSpeed, 200.0f);
}

TEST_F(SpeedTest, BandSwitchesKeepTheLevelSpeed) {
    struct Case {
        const char* name;
        std::function<void(Speed*)> activate;
        float bandMin;
    };
    // Intro and 5 s bring the level to 150, which lies at a different place in each band: 3 s into
    // the fast one, 4.5 s into the slow one and at the very start of the race one.
    const Case cases[] = {
        {"speed-up", [](Speed* s) { s->ActivateHighSpeedInfo(false); }, 120.0f},
        {"slow zone", [](Speed* s) { s->ActivateLowSpeedInfo(); }, 60.0f},
        {"back to the race band", [](Speed* s) { s->DeactivateLowSpeedInfo(); }, 150.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        speed->Intro();
        Run(5.0f);
        const float before = speed->currentLevelSpeed;
        c.activate(speed);
        EXPECT_EQ(speed->speed().min, c.bandMin);
        // Reads the ramp straight after the switch, before a frame runs, so a wrong start mark
        // shows up here and not as a jump later.
        EXPECT_NEAR(speed->SetSpeed(Time::time() - speed->internalStartTime, speed->dirction), before,
                    Slack(speed->speed()));
        Frames(1, kDt);
        // One frame later it has moved on by at most one frame of the new band's ramp.
        EXPECT_NEAR(speed->currentLevelSpeed, before,
                    SpeedManager::GetAcc(speed->speed()) * kDt + Slack(speed->speed()));
    }
}

TEST_F(SpeedTest, SprintsStartAtTheirMinimumAndDescendToTheRaceTop) {
    Run(5.0f);  // 150, below the sprint band
    speed->ActivateSprintSpeed(true);
    EXPECT_EQ(speed->currentLevelSpeed, 260.0f);
    Run(5.0f);
    EXPECT_NEAR(speed->currentLevelSpeed, 280.0f, Slack(speed->speed()));
    int ended = 0;
    speed->DeactivateSprintSpeed([&] { ++ended; }, true);
    const float descent = speed->speed().rampUpDuration;  // |250 - 300| / 5 * 0.1 = 1 s
    EXPECT_NEAR(descent, 1.0f, 1e-4f);
    // Half a second is half the descent, so the callback must still wait.
    Frames(2, kDt);
    EXPECT_EQ(ended, 0);
    EXPECT_GT(speed->currentLevelSpeed, 250.0f);
    Run(1.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(speed->currentLevelSpeed, 250.0f);
}

TEST_F(SpeedTest, AHaloRestartsTheRaceBand) {
    Run(5.0f);
    speed->ActivateHalo();
    Frames(1, kDt);
    // The race band gains 100 in 20 s, 5 a second, so one frame lifts it from 150 to 151.25.
    EXPECT_NEAR(speed->currentLevelSpeed, 150.0f + 5.0f * kDt, Slack(speed->speed()));
}

TEST_F(SpeedTest, RampAndRunClockStandStillOnTheTutorialTrackOrDuringAPurchase) {
    const struct {
        const char* name;
        bool tutorial;
        bool purchase;
    } cases[] = {{"tutorial track", true, false}, {"save-me purchase", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        speed->Intro();
        Run(2.0f);
        // Puts the run clock at zero, so whatever it shows after the stop is time that leaked in.
        scene.endless->startTime = Time::time();
        const float level = speed->currentLevelSpeed;
        scene.track->SetIsRunningOnTutorialTrack(c.tutorial);
        SaveMeManager::IS_PURCHASE_RUNNING_INGAME = c.purchase;
        Run(3.0f);
        EXPECT_EQ(speed->currentLevelSpeed, level);
        EXPECT_NEAR(scene.endless->GetDuration(), 0.0f, 0.01f);
        scene.track->SetIsRunningOnTutorialTrack(false);
        SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
        Frames(1, kDt);
        // One frame after the release adds 2.5 and no more: the 3 s standstill isn't caught up.
        EXPECT_NEAR(speed->currentLevelSpeed, level + 10.0f * kDt, 0.01f);
    }
}

}  // namespace
