/*
 * Raises the runner's events by hand and checks that a matching counter in the shared GameStats
 * goes up by exactly one. The fixture puts a CharacterStats on the scene's runner and runs a
 * frame, because the tests need it listening before the first event. Rolls are then checked lane
 * by lane, and a passed obstacle of None must leave the obstacle counters as they were.
 */
#include <gtest/gtest.h>

#include <functional>

#include "character/Character.h"
#include "engine/core/GameObject.h"
#include "run/CharacterStats.h"
#include "run/GameStats.h"
#include "support/RunnerScene.h"

namespace {

struct CharacterStatsTest : testsupport::RunnerSceneTest {
    void SetUp() override {
        RunnerSceneTest::SetUp();
        scene.character->gameObject()->AddComponent<CharacterStats>();
        Frames(1);  // starts the counters
    }
};

TEST_F(CharacterStatsTest, RunnerEventsCountIntoTheRunStatistics) {
    GameStats& s = GameStats::Instance();
    Character* c = scene.character;
    using Obstacle = Character::ObstacleType;
    // One event and the counter it should move. Both lambdas hold references to locals of this
    // test, so a row must not outlive it.
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::function<int()> counter;
    };
    const Case cases[] = {
        {"jump", [&] { c->NotifyOnJump(); }, [&] { return s.jumps(); }},
        {"train jump", [&] { c->OnJumpOverTrain.Invoke(); }, [&] { return s.jumpsOverTrains(); }},
        {"passed train", [&] { c->OnPassedObstacle.Invoke(Obstacle::JumpTrain); },
         [&] { return s.jumpsOverTrains(); }},
        {"high barrier", [&] { c->OnPassedObstacle.Invoke(Obstacle::JumpHighBarrier); },
         [&] { return s.jumpBarrier(); }},
        {"barrier", [&] { c->OnPassedObstacle.Invoke(Obstacle::JumpBarrier); },
         [&] { return s.jumpBarrier(); }},
        {"roll barrier", [&] { c->OnPassedObstacle.Invoke(Obstacle::RollBarrier); },
         [&] { return s.dodgeBarrier(); }},
        {"roll", [&] { c->NotifyOnRoll(); }, [&] { return s.rolls(); }},
    };
    for (const Case& k : cases) {
        // The value is read afresh per row because rows share counters: "train jump" and "passed
        // train" both add to jumpsOverTrains, so a fixed expected total would depend on the row
        // order.
        const int before = k.counter();
        k.raise();
        EXPECT_EQ(k.counter(), before + 1) << k.name;
    }
    // A roll counts by lane.
    const struct {
        int lane;
        std::function<int()> counter;
    } lanes[] = {{0, [&] { return s.rollsLeftTrack(); }},
                 {1, [&] { return s.rollsCenterTrack(); }},
                 {2, [&] { return s.rollsRightTrack(); }}};
    for (const auto& l : lanes) {
        // The lane is written directly, without a swipe, so the roll is counted under the index
        // held when it is notified.
        c->trackIndex = l.lane;
        const int before = l.counter();
        c->NotifyOnRoll();
        EXPECT_EQ(l.counter(), before + 1) << "lane " << l.lane;
    }
    // Passing nothing counts nothing.
    const int jumps = s.jumpBarrier(), trains = s.jumpsOverTrains(), dodges = s.dodgeBarrier();
    c->OnPassedObstacle.Invoke(Obstacle::None);
    EXPECT_EQ(s.jumpBarrier(), jumps);
    EXPECT_EQ(s.jumpsOverTrains(), trains);
    EXPECT_EQ(s.dodgeBarrier(), dodges);
}

}  // namespace
