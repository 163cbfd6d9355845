/*
 * Runs the guard from its real template behind a scripted runner and checks how it follows,
 * repeats jumps, dodges, catches up, falls back and catches the runner. Tests steer the runner
 * with queued touches and advance time in fixed 1/60 s frames, so distances and delays can be
 * worked out from the flat run speed. The guard does not follow before Initialize, which each
 * guard test calls itself. The last test covers GuardSwitchLane on its own, with two bare objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/Character.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/TemplateCache.h"
#include "meta/TaskTarget.h"
#include "meta/TasksManager.h"
#include "run/FollowingGuard.h"
#include "run/Game.h"
#include "run/GuardSwitchLane.h"
#include "run/SpeedManager.h"
#include "support/RunnerScene.h"

using namespace engine;

namespace {

// Frame length for these tests; frame counts below turn into seconds through it, so 45 frames are
// 0.75 s.
constexpr float kDt = 1.0f / 60.0f;

/// The game's guard template beside a run at a flat 100 units a second.
struct FollowingGuardTest : testsupport::RunnerSceneTest {
    FollowingGuard* guard = nullptr;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        // With the three values equal, the speed stays at 100, and a distance behind the runner
        // divided by 100 is the guard's delay in seconds.
        scene.speeds->normalSpeed = {100.0f, 100.0f, 100.0f};
        // The guard is left uninitialised here, since the first test needs to start the run before
        // Initialize.
        guard = Object::Instantiate(TemplateCache::Load("Prefabs/Characters/Guard"))
                    ->GetComponent<FollowingGuard>();
    }
    Vector3 RunnerAt() const { return scene.character->transform()->position(); }
    // A swipe takes two frames: the touch begins in one and ends in the next, so that the input
    // sees a start and an end point. The runner's reaction is in place when this returns.
    void Swipe(Vector2 from, Vector2 to) {
        Input::QueueTouch(0, TouchPhase::Began, from);
        Frames(1, kDt);
        Input::QueueTouch(0, TouchPhase::Ended, to);
        Frames(1, kDt);
    }
    bool LoopPlaying() const { return AudioDevice::IsPlaying("guard_loop"); }
};

TEST_F(FollowingGuardTest, EnabledBeforeInitialiseItWaitsThenFollowsTenBehind) {
    const Vector3 start = guard->transform()->position();
    StartRun();
    // Ten frames move the runner about 16 units, so a guard that followed too early would show a
    // changed position.
    Frames(10, kDt);
    EXPECT_EQ(guard->transform()->position(), start);  // no runner to follow yet
    guard->Initialize();
    Frames(2, kDt);
    EXPECT_TRUE(guard->closeToCharacter);
    EXPECT_NEAR(guard->transform()->position().z, RunnerAt().z - 10.0f, 1e-3f);
    EXPECT_NEAR(guard->transform()->position().x, RunnerAt().x, 0.5f);
}

TEST_F(FollowingGuardTest, AJumpIsRepeatedWhenTheGuardReachesItsSpot) {
    guard->Initialize();
    StartRun();
    ASSERT_NEAR(scene.game->CurrentSpeed(), 100.0f, 1e-3f);
    Swipe({100, 100}, {100, 300});  // up
    ASSERT_TRUE(scene.character->isJumping);
    // The jump was made in the swipe's last frame: 10 units behind at 100 units a second is 0.1 s.
    int frames = 0;
    // Counts frames until the guard leaves the ground. The limit of 60 ends the wait after one
    // second if it does not jump, and the check below then fails.
    while (guard->verticalSpeed <= 0.0f && frames < 60) {
        Frames(1, kDt);
        ++frames;
    }
    // 0.1 s is 6 frames; the tolerance allows one and a half frames either way, because take-off
    // can only be seen at a frame's end.
    EXPECT_NEAR(frames * kDt, 0.1f, 1.5f * kDt);
    EXPECT_NEAR(guard->verticalSpeed, 0.7f * scene.character->CalculateJumpVerticalSpeed(), 1.0f);
    Frames(2, kDt);
    EXPECT_GT(guard->transform()->position().y, 0.5f);
    EXPECT_TRUE(guard->guardAnimation->IsPlaying("Guard_jump"));
}

// The limit is inclusive: at exactly 10 units a jump counts, at 10.5 it does not.
TEST_F(FollowingGuardTest, AJumpWithTheGuardTenOrCloserCountsOneGuardJumpAndFartherNone) {
    struct Case {
        float distance;
        int counted;
    };
    int guardJumps = 0;
    // The handler is registered under the fixture's address and writes to the local guardJumps by
    // reference, which is why it is removed by the same key after the last row.
    TasksManager::Instance().onPlayerDidThis.Add(this, [&](TaskTarget target, int amount) {
        if (target == TaskTarget::GuardJump) guardJumps += amount;
    });
    guard->Initialize();
    StartRun();
    for (const Case c : {Case{10.0f, 1}, Case{10.5f, 0}, Case{50.0f, 0}}) {
        SCOPED_TRACE(c.distance);
        // Restart sets a distance of its own (50 when passed false), so the row's distance is
        // written after it. For 10.5, Restart(false) gives 50 and the next line replaces it.
        guard->Restart(c.distance <= guard->distanceToCharacterMin);
        guard->distanceToCharacter = c.distance;
        guardJumps = 0;
        Swipe({100, 100}, {100, 300});  // up
        ASSERT_TRUE(scene.character->isJumping);
        EXPECT_EQ(guardJumps, c.counted);
        // One second in the air and back: the next row's swipe must find the runner on the ground
        // to start a new jump.
        Frames(60, kDt);  // landed again
        ASSERT_FALSE(scene.character->isJumping);
    }
    TasksManager::Instance().onPlayerDidThis.Remove(this);
}

TEST_F(FollowingGuardTest, CatchUpClosesInOnlyFromFarAndStartsTheLoop) {
    guard->Initialize();
    StartRun();
    // Clears the audio device so that the loop checks answer for the CatchUp calls below and not
    // for the start of the run.
    AudioDevice::Clear();
    guard->CatchUp();  // already close: nothing
    Frames(2, kDt);
    EXPECT_FALSE(LoopPlaying());
    EXPECT_FALSE(guard->isShowing);

    guard->Restart(false);
    EXPECT_FLOAT_EQ(guard->distanceToCharacter, 50.0f);
    guard->CatchUp();
    Frames(2, kDt);
    EXPECT_TRUE(guard->isShowing);
    EXPECT_TRUE(LoopPlaying());
    // With the two frames above this makes 47 frames, about 0.78 s, in which the guard closes from
    // 50 units to 10 and the loop reaches volume 0.9.
    Frames(45, kDt);
    EXPECT_TRUE(guard->closeToCharacter);
    EXPECT_NEAR(guard->distanceToCharacter, 10.0f, 0.01f);
    EXPECT_NEAR(guard->audioSource->volume(), 0.9f, 1e-3f);

    // Falling back: 50 behind after 1.5 s, the loop off and the figures hidden after 3 s.
    guard->ResetCatchUp();
    // 95 frames are 1.58 s, just past the 1.5 s fall back; the 90 that follow bring the total to
    // 185 frames, or 3.08 s, just past the 3 s at which loop and figures go.
    Frames(95, kDt);
    EXPECT_NEAR(guard->distanceToCharacter, 50.0f, 0.01f);
    Frames(90, kDt);
    EXPECT_FALSE(LoopPlaying());
    EXPECT_FALSE(guard->isShowing);
}

TEST_F(FollowingGuardTest, APauseWithoutTheLoopDoesNotStartItOnResume) {
    guard->Initialize();
    StartRun();
    AudioDevice::Clear();
    // Pause and resume come with no frame between them, so the guard has to handle both from the
    // calls alone.
    scene.game->TriggerPause(true);
    scene.game->TriggerPause(false);
    Frames(2, kDt);
    EXPECT_FALSE(LoopPlaying());
    EXPECT_FALSE(guard->isPaused);
}

TEST_F(FollowingGuardTest, LaneChangesDodgeUntilTheRunnerIsCaught) {
    guard->Initialize();
    StartRun();
    Swipe({100, 100}, {300, 100});  // right
    EXPECT_TRUE(guard->guardAnimation->IsPlaying("Guard_dodgeRight"));
    // Half a second passes between the dodge and the catch, so the two animations are checked
    // apart.
    Frames(30, kDt);
    guard->CatchPlayer(Vector3());
    EXPECT_TRUE(guard->caught);
    EXPECT_TRUE(guard->guardAnimation->IsPlaying("Guard_catch"));
    Swipe({300, 100}, {100, 100});  // left
    EXPECT_FALSE(guard->guardAnimation->IsPlaying("Guard_dodgeLeft"));
}

// The keeper reaches the followed x and height within a single frame, with no easing, while its
// own z of -6 stays despite the followed object's 100.
TEST_F(FollowingGuardTest, TheLaneKeeperTakesTheFollowedXAndHeightAndKeepsItsDepth) {
    GameObject* followed = GameObject::Create("Followed");
    followed->transform()->SetPosition(Vector3(20.0f, 3.0f, 100.0f));
    auto* keeper = GameObject::Create("Keeper")->AddComponent<GuardSwitchLane>();
    keeper->transform()->SetPosition(Vector3(0.0f, 0.0f, -6.0f));
    keeper->character = followed->transform();
    Frames(1, kDt);
    EXPECT_EQ(keeper->transform()->position(), Vector3(20.0f, 3.0f, -6.0f));
}

}  // namespace
