/*
 * Steps a full runner scene frame by frame and checks what the runner does with swipes, direct
 * calls and obstacles: lanes, jumps, rolls, halos, track pieces and the camera. The fixture fixes
 * the speed at 150, so distances and times can be worked out by hand and compared with counted
 * frames. Tests that go through Swipe cover the path from input to movement, while those that call
 * the runner or its helpers directly fix the duration or state themselves. Time passes only when a
 * test runs frames, so checks placed straight after a call show what the call did by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "character/CameraFollowMode.h"
#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/Elephant.h"
#include "character/RacePlayerRendering.h"
#include "character/Running.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/Speed.h"
#include "run/SpeedManager.h"
#include "support/RunnerScene.h"
#include "track/TrackController.h"
#include "track/TrackPieceEditor.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Counts jumps through the runner's own OnJump event, so a test can tell a jump that was really
// taken from one that was only asked for or buffered.
struct RunnerTest : testsupport::RunnerSceneTest {
    Character* runner = nullptr;
    int jumps = 0;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        // A flat band, so that lane-change times follow from one speed.
        scene.speeds->normalSpeed = {150.0f, 150.0f, 100.0f};
        // The scene and its character come from the base SetUp, so this pointer can only be taken
        // after it. The subscription is keyed by the fixture's address, which TearDown uses to
        // remove it.
        runner = scene.character;
        runner->OnJump.Add(this, [this] { ++jumps; });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is removed while the scene still stands and
        // before the fixture goes away.
        runner->OnJump.Remove(this);
        RunnerSceneTest::TearDown();
    }
    // The touch begins in one frame and ends in the next, so a swipe costs two frames of running,
    // about 5 units at 150. A larger x means right and a larger y means up. Waits that start after
    // it therefore miss the frame in which the move began.
    void Swipe(Vector2 from, Vector2 to) {
        Input::QueueTouch(0, TouchPhase::Began, from);
        Frames(1);
        Input::QueueTouch(0, TouchPhase::Ended, to);
        Frames(1);
    }
    // Runs frames until `done` holds; returns the frames run, or -1.
    template <class F>
    int FramesUntil(F done, int limit = 600) {
        // A frame runs before the first check, so the result is at least 1 on success even if the
        // condition already held. The default limit of 600 frames is 10 s. Callers that need the
        // condition to have been met must check for a result above 0.
        for (int i = 1; i <= limit; ++i) {
            Frames(1, kDt);
            if (done()) return i;
        }
        return -1;
    }
    float Feet() const { return runner->transform()->position().y; }
    bool Grounded() const { return runner->GetComponent<CharacterController>()->isGrounded(); }
};

TEST_F(RunnerTest, AFrameSteppedRunChangesLanesJumpsAndRolls) {
    StartRun();
    ASSERT_TRUE(scene.game->IsInRunningMode());
    EXPECT_TRUE(scene.game->IsIntroEnd());
    EXPECT_TRUE(scene.game->IsInGame.Value());
    Frames(30);
    EXPECT_TRUE(Grounded());
    EXPECT_NEAR(Feet(), 0.0f, 0.2f);
    // Lanes are numbered 0, 1 and 2 from left to right, and the middle one lies at world x 0. The
    // right lane is therefore at 20.
    EXPECT_EQ(runner->trackIndex, 1);
    EXPECT_NEAR(runner->transform()->position().x, 0.0f, 1e-3f);
    const float z0 = runner->z;
    Frames(60);
    EXPECT_NEAR(runner->z - z0, 150.0f, 3.0f);  // a second at 150
    EXPECT_GT(GameStats::Instance().meters, 0.0f);

    // Right: 30 / 150 = 0.2 s per lane.
    Swipe({100, 100}, {300, 100});
    EXPECT_EQ(runner->trackIndexTarget, 2);
    // One lane takes 12 frames at this speed, so 15 frames leave a small margin for the change to
    // finish.
    Frames(15);
    EXPECT_EQ(runner->trackIndex, 2);
    EXPECT_NEAR(runner->transform()->position().x, 20.0f, 1e-3f);

    // Up: a jump about 20 high that lands again.
    Swipe({100, 100}, {100, 300});
    EXPECT_TRUE(runner->isJumping);
    EXPECT_EQ(jumps, 1);
    float peak = 0.0f;
    // The peak is sampled inside the condition, once per frame, so it may fall slightly short of
    // the true top of the arc.
    const int air = FramesUntil([&] {
        peak = std::max(peak, Feet());
        return !runner->isJumping;
    });
    EXPECT_NEAR(peak, 20.0f, 1.5f);
    // The launch speed is the square root of 8000, about 89.4, and gravity is 200. The rise is
    // 8000 / 400 = 20 and the flight lasts 2 * 89.4 / 200, about 0.89 s or 54 frames.
    EXPECT_NEAR(air * kDt, 2.0f * std::sqrt(8000.0f) / 200.0f, 0.1f);
    EXPECT_EQ(GameStats::Instance().jumps(), 0);  // the run counters are the event counters' job

    // Down: a roll that squeezes the runner for the roll clip's length.
    Swipe({100, 300}, {100, 100});
    EXPECT_TRUE(runner->isRolling);
    // The controller is halved from 8 to 4 while rolling and must be back at 8 afterwards, or the
    // runner would keep passing under things it should hit.
    EXPECT_EQ(scene.ControllerHeight(), 4.0f);
    const float rollLength = scene.animation->GetState("roll")->length();
    const int rolled = FramesUntil([&] { return !runner->isRolling; });
    EXPECT_NEAR(rolled * kDt, rollLength, 2 * kDt);
    EXPECT_EQ(scene.ControllerHeight(), 8.0f);
    Frames(10);
    EXPECT_TRUE(Grounded());
}

// An extra frame follows each up or down swipe, so a jump or roll that began a frame late would
// still be noticed. The last swipe, after the mount has ended, shows that the block is lifted and
// that the swipe itself was a valid one.
TEST_F(RunnerTest, OnTheMountSwipesUpAndDownNeitherJumpNorRollButLanesStillChange) {
    StartRun();
    Frames(5);
    ASSERT_NE(scene.elephant, nullptr);
    scene.game->StartElephantRun();
    Frames(1);
    ASSERT_TRUE(Elephant::IsActive());
    Swipe({100, 100}, {100, 300});
    Frames(1);
    EXPECT_FALSE(runner->isJumping);
    Swipe({100, 300}, {100, 100});
    Frames(1);
    EXPECT_FALSE(runner->isRolling);
    Swipe({100, 100}, {300, 100});
    EXPECT_EQ(runner->trackIndexTarget, 2);
    scene.elephant->End();
    Swipe({100, 100}, {100, 300});
    EXPECT_TRUE(runner->isJumping) << "off the mount the runner jumps again";
}

TEST_F(RunnerTest, LaneChangesQueueReverseAndStopAtTheEdges) {
    StartRun();
    runner->SetInitialTrackIndex(0);
    // Restart applies the initial lane, so the runner begins at the left edge with two lanes free
    // on its right.
    runner->Restart();
    Frames(5);
    ASSERT_EQ(runner->trackIndex, 0);
    const float perLane = 0.5f;
    // Two rights in quick succession: the second is queued and the runner ends in the right lane.
    runner->ChangeTrack(+1, perLane, false);
    // Three frames are 0.05 s into a 0.5 s change, so the second request arrives while the first
    // is still under way.
    Frames(3);
    runner->ChangeTrack(+1, perLane, false);
    EXPECT_EQ(runner->trackMovementNext, 1);
    // Both conditions are needed: the wait must not end when the first change arrives in lane 1.
    // Two changes take 1 s, less the 0.05 s already run, which leaves about 57 frames.
    const int both = FramesUntil([&] { return runner->trackIndex == 2 && runner->trackMovement == 0; });
    EXPECT_NEAR(both * kDt, 2 * perLane, 0.1f);
    // This x counts from the left lane in steps of 20, so lane 2 is 40, whereas the transform's x
    // is 20 there.
    EXPECT_EQ(runner->x, 40.0f);

    // A right swipe in the right lane changes nothing; a left one then starts at once.
    runner->ChangeTrack(+1, perLane, false);
    Frames(2);
    EXPECT_EQ(runner->trackIndexTarget, 2);
    EXPECT_EQ(runner->x, 40.0f);
    runner->ChangeTrack(-1, perLane, false);
    EXPECT_EQ(runner->trackIndexTarget, 1);
    // No frame has run since the call, so ChangeTrack itself must take the first step to the left.
    EXPECT_LT(runner->x, 40.0f);

    // Reversing half-way turns back from the current blend in half a lane's time.
    FramesUntil([&] { return runner->trackMovement == 0; });
    ASSERT_EQ(runner->trackIndex, 1);
    runner->ChangeTrack(+1, perLane, false);
    // The position is the lane as a fraction, so 1.5 is half-way from lane 1 to lane 2. Going back
    // covers about 0.5 of a lane at 0.5 s per lane, which is 0.25 s or 15 frames rather than a
    // full 30.
    FramesUntil([&] { return runner->trackIndexPosition >= 1.5f; });
    const float blend = runner->trackIndexPosition;
    runner->ChangeTrack(-1, perLane, false);
    EXPECT_EQ(runner->trackIndexTarget, 1);
    const int back = FramesUntil([&] { return runner->trackMovement == 0; });
    EXPECT_EQ(runner->trackIndex, 1);
    EXPECT_EQ(runner->x, 20.0f);
    EXPECT_NEAR(back * kDt, (blend - 1.0f) * perLane, 2 * kDt);
}

TEST_F(RunnerTest, AJumpAskedWhileFallingIsTakenOrBuffered) {
    // Off the ground: a runner high above the floor.
    runner->transform()->SetPosition(Vector3(0.0f, 100.0f, 0.0f));
    // The small downward move makes the controller look for ground from its new height, and the
    // assert confirms that it found none.
    runner->GetComponent<CharacterController>()->Move(Vector3(0.0f, -0.01f, 0.0f));
    ASSERT_FALSE(Grounded());
    // Falling slower than 30 still allows a jump in mid-air, exactly 30 or faster only buffers it,
    // and rising does neither. The cases at -29 and -30 pin both sides of that limit.
    const struct {
        float verticalSpeed;
        bool jumps;
        bool buffered;
    } cases[] = {
        {-20, true, false}, {-29, true, false}, {-30, false, true}, {-40, false, true}, {5, false, false}};
    for (const auto& c : cases) {
        // Both flags are cleared for each case because Jump leaves them set. No frames run in the
        // loop, so gravity does not alter the speed under test.
        runner->isJumping = false;
        runner->inAirJump = false;
        runner->verticalSpeed = c.verticalSpeed;
        runner->Jump();
        EXPECT_EQ(runner->isJumping, c.jumps) << c.verticalSpeed;
        EXPECT_EQ(runner->inAirJump, c.buffered) << c.verticalSpeed;
        if (c.jumps) {
            // The launch speed replaces the fall speed instead of being added to it: from -20 the
            // result is about 89.4, not 69.4.
            EXPECT_NEAR(runner->verticalSpeed, std::sqrt(8000.0f), 1e-3f);
        }
    }
}

TEST_F(RunnerTest, ABufferedJumpIsDoneOnLanding) {
    StartRun();
    Frames(10);
    runner->Jump();
    ASSERT_EQ(jumps, 1);
    // A fall faster than 60 is well past the limit of 30 for a jump in mid-air, so the next Jump
    // has to be buffered. The runner gets there about 0.75 s into a flight of 0.89 s, so it is
    // still off the ground.
    FramesUntil([&] { return runner->verticalSpeed < -60.0f; });
    runner->Jump();
    EXPECT_TRUE(runner->inAirJump);
    EXPECT_EQ(jumps, 1);
    const int frames = FramesUntil([&] { return jumps == 2; });
    ASSERT_GT(frames, 0);
    EXPECT_FALSE(runner->inAirJump);
    EXPECT_TRUE(runner->isJumping);
    // A jump rises about 1.5 in its first frame, so feet below 3 mean that it started from the
    // floor.
    EXPECT_LT(Feet(), 3.0f);  // taken at the ground
}

TEST_F(RunnerTest, RollsPullDownAndRestartTheClipWithoutASecondWatch) {
    StartRun();
    Frames(10);
    runner->Jump();
    Frames(5);
    runner->Roll();
    EXPECT_NEAR(runner->verticalSpeed, -std::sqrt(8000.0f), 1e-3f);  // as fast as a jump lifts
    runner->EndRoll();
    runner->verticalSpeed = 10.0f;
    runner->Roll(true);
    // Roll(true) sets a fixed fall speed whatever the runner was doing, here replacing an upward
    // 10.
    EXPECT_EQ(runner->verticalSpeed, -250.0f);
    FramesUntil([&] { return !runner->isRolling; });
    Frames(20);

    runner->Roll();
    Frames(24);  // 0.4 s into a 0.8 s roll
    runner->Roll();
    AnimationState* roll = scene.animation->GetState("roll");
    // The end is worked out after the second Roll, so it lies 1.2 s after the first one began. A
    // watch still tied to the first roll would end 0.4 s too early.
    const float end = Time::time() + roll->length();
    EXPECT_NEAR(roll->time(), 0.0f, 1e-4f);  // restarted
    // The player's one watch goes on to the restarted clip's end.
    EXPECT_NEAR(scene.rendering->rollEndTime, end, 1e-4f);
    FramesUntil([&] { return !runner->isRolling; });
    EXPECT_NEAR(Time::time(), end, 2 * kDt);
    EXPECT_EQ(scene.ControllerHeight(), 8.0f);
}

TEST_F(RunnerTest, ObstaclesAreClassifiedByWhereTheyMeetTheRunner) {
    StartRun();
    Frames(5);
    GameObject* go = GameObject::Create("Barrier");
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    const float z = runner->z;
    const struct {
        float depth;
        float pastFront;
        BasePlayer::ImpactZ expected;
    } cases[] = {{20, 12, BasePlayer::ImpactZ::After},
                 {20, 5, BasePlayer::ImpactZ::Before},
                 {100, 12, BasePlayer::ImpactZ::Before},
                 {100, 50, BasePlayer::ImpactZ::Middle},
                 {100, 90, BasePlayer::ImpactZ::After}};
    for (const auto& c : cases) {
        box->SetSize(Vector3(20.0f, 10.0f, c.depth));
        // The box is placed so that its near face lies pastFront behind the runner: with depth 100
        // and pastFront 12 the centre is at z + 38 and the face at z - 12. The same 12 gives After
        // in a box 20 deep and Before in one 100 deep, so depth decides along with distance. No
        // frames run, so z stays valid for every case.
        go->transform()->SetPosition(Vector3(0.0f, 5.0f, z - c.pastFront + c.depth / 2.0f));
        EXPECT_EQ(runner->GetImpactZ(box), c.expected) << c.depth << " deep, " << c.pastFront << " past";
    }
    // Across and up: a lane-wide box centred on the runner meets it in the middle.
    box->SetSize(Vector3(20.0f, 8.0f, 10.0f));
    go->transform()->SetPosition(Vector3(runner->transform()->position().x, 4.0f, z));
    EXPECT_EQ(runner->GetImpactX(box), BasePlayer::ImpactX::Middle);
    EXPECT_EQ(runner->GetImpactY(box), BasePlayer::ImpactY::Middle);
    go->transform()->SetPosition(Vector3(runner->transform()->position().x + 9.0f, 4.0f, z));
    // Moved 9 to the right, the box reaches from 1 left of the runner's centre to 19 right of it.
    // The runner meets its left end, so the result names the side of the box and not of the
    // runner.
    EXPECT_EQ(runner->GetImpactX(box), BasePlayer::ImpactX::Left);
}

TEST_F(RunnerTest, AHaloHitDuringAHaloExtendsItWithoutASecondStart) {
    int starts = 0, ends = 0;
    runner->OnHaloStart.Add(this, [&](GameObject*) { ++starts; });
    runner->OnHaloEnd.Add(this, [&] { ++ends; });
    runner->HandleOnHalo(nullptr);
    Frames(120);
    runner->HandleOnHalo(nullptr);
    EXPECT_EQ(starts, 1);
    // The second hit came 2 s after the first, so this is 4.5 s after the first one. The 40 frames
    // below reach about 3.2 s after the second hit, when the halo must be over. Lasting past 4 s
    // thus shows that the second hit restarted the count.
    Frames(150);  // 2.5 s after the second hit: still on
    EXPECT_TRUE(runner->ishaloing);
    Frames(40);
    EXPECT_FALSE(runner->ishaloing);
    EXPECT_EQ(ends, 1);
    // The handlers refer to the local counters, so they must be gone before this function returns.
    runner->OnHaloStart.Remove(this);
    runner->OnHaloEnd.Remove(this);
}

TEST_F(RunnerTest, WaitsHostedOnTheRunControllerOutliveTheirRunnerWithoutTouchingIt) {
    // A ghost runner is destroyed after its race while its halo still counts down on the run
    // controller; a second runner goes while its stumble window is open.
    GameObject* ghostObject = GameObject::Create("ghost");
    auto* ghost = ghostObject->AddComponent<BasePlayer>();
    int ends = 0;
    ghost->OnHaloEnd.Add(this, [&] { ++ends; });
    ghost->HandleOnHalo(nullptr);
    GameObject* otherObject = GameObject::Create("other runner");
    auto* other = otherObject->AddComponent<Character>();
    other->StartStumble();
    Frames(10);
    ASSERT_TRUE(ghost->ishaloing);
    ASSERT_TRUE(other->isStumbling);
    Object::Destroy(ghostObject);
    Object::Destroy(otherObject);
    Frames(400);  // past the halo and the stumble window
    // The wait of a destroyed runner must stop silently: OnHaloEnd is not raised for it, even
    // though the halo was still on when it went.
    EXPECT_EQ(ends, 0);
    // Creating and destroying a second Character must leave the first as the instance.
    EXPECT_EQ(Character::Instance(), runner);
}

TEST_F(RunnerTest, RunningSwipeTimesFollowTheSpeed) {
    const struct {
        float speed;
        int frames;  // frames of 1/60 s for one lane
    } cases[] = {{150, 12}, {300, 6}};
    for (const auto& c : cases) {
        scene.speeds->normalSpeed = {c.speed, c.speed, 100.0f};
        StartRun();
        Frames(5);
        Swipe({100, 100}, {0, 100});
        const int frames = FramesUntil([&] { return runner->trackMovement == 0; });
        // A lane is 30 long in time terms, so 30 / 300 = 0.1 s gives 6 frames. One frame of slack
        // covers the frame of the swipe in which the change began.
        EXPECT_NEAR(frames, c.frames, 1) << c.speed;
        EXPECT_EQ(runner->trackIndex, 0);
        // Going back to the menu ends the run, so the next case starts a new one from the middle
        // lane at its own speed.
        scene.game->StartTopMenu();
        Frames(3);
    }
}

TEST_F(RunnerTest, AJumpOverATrainIsToldOnLandingAndAPlainJumpIsNot) {
    StartRun();
    int overTrains = 0;
    runner->OnJumpOverTrain.Add(this, [&] { ++overTrains; });
    Frames(20);
    const float z = runner->transform()->position().z;
    Swipe(Vector2(200.0f, 200.0f), Vector2(200.0f, 400.0f));
    ASSERT_TRUE(runner->isJumping);
    ASSERT_TRUE(runner->startedJumpFromGround);
    // A low train under the arc, well clear of the runner at the arc's height.
    GameObject* train = GameObject::Create("Train");
    train->SetTag("HitTrain");
    train->SetLayer(14);
    // The train's top is at 4 and it covers 55 to 85 ahead of z. At 150 the runner is over it from
    // roughly 0.35 to 0.55 s into the jump, near the top of the arc.
    train->transform()->SetPosition(Vector3(0.0f, 2.0f, z + 70.0f));
    train->AddComponent<BoxCollider>()->SetSize(Vector3(12.0f, 4.0f, 30.0f));
    ASSERT_GT(FramesUntil([&] { return !runner->isJumping; }), 0);
    EXPECT_TRUE(runner->trainJump);
    EXPECT_EQ(overTrains, 1);
    EXPECT_FALSE(runner->startedJumpFromGround);
    EXPECT_FALSE(scene.game->IsDead());
    // With the train gone, the second jump has nothing below it, so the count must stay at 1.
    Object::Destroy(train);
    Frames(20);
    Swipe(Vector2(200.0f, 200.0f), Vector2(200.0f, 400.0f));
    ASSERT_GT(FramesUntil([&] { return !runner->isJumping; }), 0);
    EXPECT_EQ(overTrains, 1);
    runner->OnJumpOverTrain.Remove(this);
}

TEST_F(RunnerTest, TheRunnerFollowsItsTrackPieceAndHoldsAThiefPieceBackOnce) {
    StartRun();
    GameObject* go = GameObject::Create("ThiefPiece");
    go->SetActive(false);
    auto* piece = go->AddComponent<TrackPieceEditor>();
    piece->zSize = 5000.0f;
    piece->isThiefPiece = true;
    piece->thiefPieceSpace = 600.0f;
    // The piece is activated only after its fields are set, so whatever runs on activation sees
    // the final values.
    go->SetActive(true);
    scene.track->activeTrackPieces.push_back(piece);
    Frames(2);
    EXPECT_EQ(runner->OnTrackPiece, piece);
    EXPECT_FLOAT_EQ(piece->zMinimum, 600.0f);
    // Putting the minimum back to 0 makes a repeated write visible: had the hold-back run again on
    // a later frame, it would read 600.
    piece->zMinimum = 0.0f;
    Frames(10);
    EXPECT_FLOAT_EQ(piece->zMinimum, 0.0f);  // only the moment the runner reached it
    // A piece taken off the track is let go.
    std::erase(scene.track->activeTrackPieces, piece);
    // Only the pointer left the list. The piece itself still exists, so the runner must let go
    // because of the list and not because the object died.
    Frames(1);
    EXPECT_EQ(runner->OnTrackPiece, nullptr);
}

TEST_F(RunnerTest, TunnelsAndStairsBlendTheCameraAndFeedItTheirProgress) {
    StartRun();
    CharacterCamera* camera = scene.camera;
    scene.running->StartTunnel(300.0f);
    EXPECT_EQ(camera->CurrentFollowMode, CameraFollowMode::TunnelTransition);
    const float enteredAt = runner->z;
    // Thirty frames at 150 cover about 75 units, so the progress is near 75 / 300 = 0.25.
    Frames(30);
    const float progress = (runner->z - enteredAt) / 300.0f;
    EXPECT_NEAR(camera->currentTunnelProgress, progress, 0.02f);
    EXPECT_NEAR(camera->InternalTubrailEnterCameraProgress, progress, 0.02f);
    ASSERT_GT(FramesUntil([&] { return camera->CurrentFollowMode == CameraFollowMode::Normal; }), 0);

    scene.running->StartUpstair(200.0f, 0.5f);
    EXPECT_TRUE(scene.running->inStair);
    EXPECT_EQ(camera->CurrentFollowMode, CameraFollowMode::StairUp);
    EXPECT_FLOAT_EQ(camera->TransitionTime, 1.0f);
    EXPECT_EQ(scene.running->GetStairYAtZ(runner->z + 10.0f), 0.0f);  // no tunnel handed over
    scene.running->EndUpstair();
    scene.running->StartDownstair(200.0f, 0.5f);
    EXPECT_EQ(camera->CurrentFollowMode, CameraFollowMode::StairDown);
    scene.running->EndDownstair();
    EXPECT_FALSE(scene.running->inStair);
    // Leaving the stairs takes the runner's present height as its last grounded one.
    EXPECT_FLOAT_EQ(runner->lastGroundedY, runner->transform()->position().y);
}

TEST_F(RunnerTest, ARaceSprintBlendsTheCameraToOverdriveAndBack) {
    StartRun();
    // The flag tells whether the sprint is the player's own, and only then does the camera follow.
    // The way in takes its blend time from transition and the way back from rampUpDuration, so the
    // two can differ.
    scene.speed->ActivateSprintSpeed(true);
    EXPECT_EQ(scene.camera->CurrentFollowMode, CameraFollowMode::SpeedUp);
    EXPECT_FLOAT_EQ(scene.camera->TransitionTime, scene.speed->transition);
    scene.speed->DeactivateSprintSpeed(nullptr, true);
    EXPECT_EQ(scene.camera->CurrentFollowMode, CameraFollowMode::SpeedDown);
    EXPECT_FLOAT_EQ(scene.camera->TransitionTime, scene.speed->speed().rampUpDuration);
    // A ghost's sprint leaves the player's camera alone.
    scene.camera->StartRun(runner->transform()->position(), Quaternion::identity());
    scene.speed->ActivateSprintSpeed(false);
    // The camera was put back to Normal by StartRun after the SpeedDown above, so finding Normal
    // here means that the sprint did not touch it.
    EXPECT_EQ(scene.camera->CurrentFollowMode, CameraFollowMode::Normal);
}

}  // namespace
