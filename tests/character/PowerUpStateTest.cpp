/*
 * Takes the runner through its special states, such as jetpack flight, spring jump, bounce, swing,
 * speed-up, elephant ride and city opening, and checks how they hand back to plain running. A test
 * starts a state through the game or the scene, steps frames and watches for the running state to
 * return. What a state takes away on its start, such as collisions, the upright capsule or the
 * helmet's clock, must be given back whether it ends by itself or is replaced. The helmet's active
 * flag and the upgrade table are static, so tests set them by hand and the fixture restores the
 * table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/BoundJump.h"
#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/CharacterModel.h"
#include "character/Elephant.h"
#include "character/Flypack.h"
#include "character/Helmet.h"
#include "character/HitByElephant.h"
#include "character/OutController.h"
#include "character/Running.h"
#include "character/SpeedUp.h"
#include "character/SpringJump.h"
#include "character/Swing.h"
#include "core/util/Layers.h"
#include "decoration/DataBase.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/Speed.h"
#include "run/SpeedManager.h"
#include "shop/Helmets.h"
#include "support/RunnerScene.h"
#include "track/TrackController.h"
#include "track/Upgrades.h"
#include "track/objects/CoinMagnetPickup.h"
#include "track/objects/ElephantScorePool.h"
#include "track/objects/FlypackPickup.h"
#include "track/objects/OnTriggerObject.h"
#include "track/objects/TrackObject.h"

using namespace engine;

namespace {

// Turns frame counts into seconds and serves as the unit for tolerances: a check within 3 * kDt
// allows three frames.
constexpr float kDt = 1.0f / 60.0f;

class PowerUpStateTest : public testsupport::RunnerSceneTest {
protected:
    void SetUp() override {
        RunnerSceneTest::SetUp();
        // A flat band, so that distances follow from one speed.
        scene.speeds->normalSpeed = {150.0f, 150.0f, 100.0f};
        runner = scene.character;
        game = scene.game;
        // The whole table is copied, not just the helmet's entry, because the head start test
        // loads the table from file over it. TearDown puts the copy back.
        saved = Upgrades::upgrades;
        Upgrades::upgrades[static_cast<int>(PropType::helmet)].durations = {20.0f};
        Helmets::helmData.clear();
    }
    void TearDown() override {
        Upgrades::upgrades = saved;
        Helmets::helmData.clear();
        // The elephant test raises this shared level to 25, so it is set back to 1 for the tests
        // that follow.
        Cultivate::DataBase::Instance().level = 1.0f;
        RunnerSceneTest::TearDown();
    }
    // Press and release fall into different frames, so a swipe lets two frames pass. Callers that
    // count frames add those two.
    void Swipe(Vector2 from, Vector2 to) {
        Input::QueueTouch(0, TouchPhase::Began, from);
        Frames(1);
        Input::QueueTouch(0, TouchPhase::Ended, to);
        Frames(1);
    }
    void SwipeRight() { Swipe({100, 100}, {300, 100}); }
    void SwipeLeft() { Swipe({300, 100}, {100, 100}); }
    // Steps first and looks afterwards, so even a condition that already holds costs one frame.
    // The result is the number of frames taken, 1 or more, which callers turn into seconds with
    // kDt, or -1 when the limit runs out.
    template <class F>
    int FramesUntil(F done, int limit = 1200) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1, kDt);
            if (done()) return i;
        }
        return -1;
    }
    // Compares the pointers as the common base type. It is true from the very call that switches
    // the state, without a frame in between.
    bool Running() const { return game->characterState == static_cast<CharacterState*>(game->running); }
    // The controller's own collision switch. It is separate from the runner's capsule, which the
    // tests check beside it.
    bool Collisions() const { return runner->GetComponent<CharacterController>()->detectCollisions(); }
    Character* runner = nullptr;
    Game* game = nullptr;
    decltype(Upgrades::upgrades) saved;
};

TEST_F(PowerUpStateTest, AFlightWithoutRoomToCruiseLandsAfterTheClimb) {
    StartRun();
    game->StartFlypack();
    Frames(1);
    ASSERT_TRUE(game->IsInFlypackMode());
    EXPECT_FALSE(Collisions());
    EXPECT_FALSE(runner->characterCollider->enabled());
    // The flat scene lays no landing piece ahead: the cruise would have no time at all.
    EXPECT_LE(game->flypack->extendedFlyDuration, 0.0f);
    float peak = 0.0f;
    // The condition also records the height on each frame before it asks for the state, so the
    // peak takes in the landing frame too.
    const int frames = FramesUntil([&] {
        peak = std::max(peak, runner->transform()->position().y);
        return Running();
    });
    // With nothing to cruise, the whole flight is the climb, give or take three frames.
    EXPECT_NEAR(frames * kDt, game->flypack->flyAheadDuration, 3 * kDt);
    EXPECT_NEAR(peak, game->flypack->flyHeight, 2.0f);
    EXPECT_TRUE(Collisions());
    EXPECT_TRUE(runner->characterCollider->enabled());
    EXPECT_FALSE(game->flypack->isActive);
    // Tells the running state which state it took over from; the spring jump has a flag of its own
    // for this.
    EXPECT_TRUE(game->running->transitionFromFlypack);
}

TEST_F(PowerUpStateTest, AStateReplacedBeforeItsEndUndoesItsStart) {
    StartRun();
    struct Case {
        const char* name;
        std::function<void()> start;
        std::function<bool()> active;
    };
    auto clip = std::make_shared<AnimationClip>("swing", 1.0f);
    // A curve that is 0 from start to end. It is passed by address, so it has to live until the
    // last swing of the loop is over.
    AnimationCurve flat{{0.0f, 0.0f}, {1.0f, 0.0f}};
    // Pairs the way into a state with the flag that says it is on, so the same clean-up checks can
    // run for all four.
    const Case cases[] = {
        {"flypack", [&] { game->StartFlypack(); }, [&] { return game->flypack->isActive; }},
        {"spring", [&] { game->StartSpringJump(false); }, [&] { return game->springJump->isActive; }},
        {"bound", [&] { game->StartBoundJump(40.0f, 800.0f, 800.0f, runner->transform()->position()); },
         [&] { return game->boundJump->isActive; }},
        {"swing", [&] { game->StartSwing(50.0f, 350.0f, &flat, clip, 180.0f, &flat, nullptr); },
         [&] { return game->swing->isActive; }},
    };
    for (const Case& c : cases) {
        // Cuts the state short in two ways: by going back to running, and by leaving the run for
        // the top menu.
        for (bool topMenu : {false, true}) {
            if (topMenu) StartRun();
            // A helmet must be attached on each pass, or the pause checks would say nothing; it is
            // added only if it is not there already.
            if (!game->Attachment()->IsActive(scene.helmet)) {
                game->Attachment()->Add(scene.helmet);
                Frames(2);
            }
            c.start();
            // Three frames in, the state is under way but far from its own end, so what follows
            // really interrupts it.
            Frames(3);
            ASSERT_TRUE(c.active()) << c.name;
            EXPECT_TRUE(scene.helmet->isPause()) << c.name;
            if (topMenu)
                game->StartTopMenu();
            else
                game->ChangeState(game->running);
            // No frame runs between the change and these checks: the clean-up has to be part of
            // the change itself and must not wait for the state's next step.
            EXPECT_FALSE(c.active()) << c.name;
            EXPECT_TRUE(Collisions()) << c.name;
            EXPECT_TRUE(runner->characterCollider->enabled()) << c.name;
            EXPECT_FALSE(scene.helmet->isPause()) << c.name;
            Frames(1);
        }
    }
}

TEST_F(PowerUpStateTest, ASpringJumpCovers800AtItsStartSpeedOrEndsInARollOnADownSwipe) {
    StartRun();
    const float z0 = runner->z;
    // The speed at the start is kept, because the jump is expected to hold it all the way.
    const float v = game->CurrentSpeed();
    game->StartSpringJump(false);
    const int frames = FramesUntil([&] { return Running(); });
    // At a speed of 150, a distance of 800 takes 5.33 s, or 320 frames. One frame covers 2.5, so
    // the tolerance of two frames is 5 units.
    EXPECT_NEAR(runner->z - z0, game->springJump->jumpDistance, v * kDt * 2);
    EXPECT_NEAR(frames * kDt, game->springJump->jumpDistance / v, 3 * kDt);
    EXPECT_TRUE(game->running->transitionFromPogostick);
    EXPECT_TRUE(Collisions());

    game->StartSpringJump(false);
    Frames(20);
    ASSERT_TRUE(game->IsInSpringJumpMode());
    // Screen y grows upwards, so going from 300 to 100 is a swipe down. It ends the jump within
    // the swipe's own two frames and turns it into a roll.
    Swipe({100, 300}, {100, 100});
    EXPECT_TRUE(Running());
    EXPECT_TRUE(runner->isRolling);
    EXPECT_FALSE(game->springJump->isActive);
}

TEST_F(PowerUpStateTest, ABounceStartsAtTheRunnersXAndEqualDistancesLandJustBelowTheFallLimit) {
    StartRun();
    SwipeRight();
    Frames(3);  // on the way to the right lane
    const float x = runner->transform()->position().x;
    // These bounds make sure that the runner is between two lanes, 20 apart. Otherwise its own x
    // could not be told from the x of the pickup.
    ASSERT_GT(x, 0.5f);
    ASSERT_LT(x, 19.5f);
    // The pickup lies at x 20, so a bounce that started from the pickup instead of the runner
    // would show 20 here.
    game->PickupBound(40.0f, 300.0f, 300.0f, Vector3(20.0f, 0.0f, runner->z));
    EXPECT_NEAR(game->boundJump->startPosition.x, x, 1e-4f);
    int stops = 0;
    game->boundJump->OnStop.Add(this, [&] { ++stops; });
    const int frames = FramesUntil([&] { return Running(); });
    // A result of -1 would mean that the bounce did not land within the limit.
    EXPECT_GT(frames, 0);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(runner->isFalling);
    // The arc was flown whole: the landing speed is min(fall limit, 0) - 1.
    EXPECT_FLOAT_EQ(runner->verticalSpeed, std::min(runner->verticalFallSpeedLimit, 0.0f) - 1.0f);
    // The handler refers to a local counter, so it is taken off before that counter goes out of
    // scope.
    game->boundJump->OnStop.Remove(this);
}

TEST_F(PowerUpStateTest, ASwingIgnoresSidewaysSwipesWhileHeldCoversItsDistanceAndDrops) {
    StartRun();
    GameObject* rope = GameObject::Create("Sling");
    AnimationCurve arc{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    // One curve climbs from 0 to 2, the other stays at -1, so the two swings run at clearly
    // different speeds over the same distance.
    AnimationCurve faster{{0.0f, 0.0f}, {1.0f, 2.0f}};
    AnimationCurve slower{{0.0f, -1.0f}, {1.0f, -1.0f}};
    game->Attachment()->Add(scene.helmet);
    Frames(2);
    // Whatever the speed curve, the swing ends on its distance; a faster one only takes less time.
    int fastFrames = 0;
    for (AnimationCurve* speedCurve : {&faster, &slower}) {
        SCOPED_TRACE(speedCurve == &faster ? "faster" : "slower");
        rope->transform()->SetPosition(Vector3(0.0f, 60.0f, runner->z));
        const float z0 = runner->z;
        const int lane = runner->trackIndexTarget;
        // From lane 0 the swipe goes right, from any other lane left, so it always aims at a lane
        // that exists. Without this a lane that did not change could just be the edge of the
        // track.
        const int side = lane == 0 ? 1 : -1;  // a lane there is
        const auto swipe = [&] { side > 0 ? SwipeRight() : SwipeLeft(); };
        game->StartSwing(50.0f, 350.0f, &arc, std::make_shared<AnimationClip>("swing", 1.0f), 180.0f,
                         speedCurve, rope->transform());
        swipe();
        EXPECT_TRUE(scene.helmet->isPause());
        EXPECT_EQ(runner->trackIndexTarget, lane);  // held by the sling
        // Waits until the swing gives control back. The 2 stands for the frames used up by the
        // swipe before it.
        int frames = 2 + FramesUntil([&] { return game->swing->ctl; });
        EXPECT_GT(runner->z - z0, 50.0f);
        swipe();
        frames += 2;
        EXPECT_EQ(runner->trackIndexTarget, lane + side);  // let go: counted once
        // Can be compared exactly, because both sides are the same sum of the start and the
        // swing's distance.
        EXPECT_EQ(game->swing->endZ, z0 + game->swing->SwingDistance);
        float last = runner->z;
        float dropSpeed = 0.0f;
        // Keeps the last position seen while the swing still ran and, on the first running frame,
        // the speed of the fall. Reading z after the loop would add a frame of running to the
        // distance.
        frames += FramesUntil([&] {
            if (!Running()) {
                last = runner->z;
                return false;
            }
            dropSpeed = runner->verticalSpeed;
            return true;
        });
        EXPECT_FLOAT_EQ(last - z0, game->swing->SwingDistance);
        // The faster curve has to come first in the loop, since its frame count is what the slower
        // one is measured against.
        if (speedCurve == &faster)
            fastFrames = frames;
        else
            EXPECT_GT(frames, fastFrames);
        EXPECT_TRUE(runner->isFalling);
        EXPECT_TRUE(Collisions());
        EXPECT_FALSE(scene.helmet->isPause());
        // With the swing over, endZ is back at -1, the value that stands for no swing.
        EXPECT_EQ(game->swing->endZ, -1.0f);
        // Dropped at -100; the running state's first step has pulled once since.
        EXPECT_LE(dropSpeed, -100.0f);
        // One step of gravity may have been added: with a gravity of 300, for example, that is 5,
        // so -105 would be the lowest speed allowed.
        EXPECT_GE(dropSpeed, -100.0f - runner->gravity * kDt - 1e-3f);
        // Gives the drop and the change of lane half a second before the second swing reads its
        // starting lane.
        Frames(30);
    }
}

TEST_F(PowerUpStateTest, ASpeedUpRefusesASpeedHelmetHoldsTheRunnerAboveTheTrackAndStandsItUp) {
    StartRun();
    // Both flags are set by hand to stand for a speed helmet in use. They must be cleared again
    // below, or the next start would be refused as well.
    Helmet::isActive = true;
    scene.helmet->IsSpeedHelm = true;
    EXPECT_FALSE(game->StartSpeedUp());
    EXPECT_TRUE(Running());
    scene.helmet->IsSpeedHelm = false;
    Helmet::isActive = false;

    // The capsule is laid along z (2) by hand, so that finding it upright along y (1) after the
    // speed-up shows that the state has set it.
    runner->characterCollider->SetDirection(2);
    ASSERT_TRUE(game->StartSpeedUp());
    const float trackY = scene.track->GetPosition(runner->x, runner->z).y;
    // Checks the height on each frame of the speed-up: 0.68 above the track at the runner's own
    // place. The landing frame is left out, as the running state already rules there.
    FramesUntil([&] {
        if (!Running()) {
            EXPECT_NEAR(runner->transform()->position().y,
                        scene.track->GetPosition(runner->x, runner->z).y + 0.68f, 1e-3f);
        }
        return Running();
    });
    EXPECT_NEAR(trackY, 0.0f, 1e-3f);
    EXPECT_EQ(runner->characterCollider->direction(), 1);

    // Replaced before its end (a crash and a revive), the capsule stands up all the same.
    ASSERT_TRUE(game->StartSpeedUp());
    // The end of the first speed-up stood the capsule up, so it has to be laid down again for the
    // second check to mean something.
    runner->characterCollider->SetDirection(2);
    Frames(5);
    game->ChangeState(game->running);
    EXPECT_EQ(runner->characterCollider->direction(), 1);
}

TEST_F(PowerUpStateTest, TheElephantPausesTheHelmetKnocksObstaclesKeepsTheGroundAndEndsAtItsMarker) {
    StartRun();
    Helmet::isActive = true;
    game->Attachment()->Add(scene.helmet);
    Frames(2);
    // Builds the score popup that the pool is given: a label to write into and an animation clip,
    // switched off as it is only a template.
    GameObject* pool = GameObject::Create("ScorePool");
    GameObject* popup = GameObject::Create("ScorePopup");
    GameObject::Create("Label", popup->transform())->AddComponent<ui::Text>();
    popup->AddComponent<Animation>()->AddClip(std::make_shared<AnimationClip>("UIani11", 0.5f), "UIani11");
    popup->SetActive(false);
    auto* scores = pool->AddComponent<ElephantScorePool>();
    scores->elephantScoreObj = popup;
    Cultivate::DataBase::Instance().level = 25.0f;

    game->StartElephantRun();
    // The pause must come with the pickup itself, before any frame has run.
    EXPECT_TRUE(scene.helmet->isPause());
    Frames(1);
    EXPECT_TRUE(Elephant::IsActive());
    OnTriggerObject* volume = runner->elephantColliderTrigger;
    ASSERT_NE(volume, nullptr);
    EXPECT_GE(volume->bindingCount(), 1);

    const Layers& layers = Layers::Instance();
    GameObject* barrier = GameObject::Create("Barrier");
    barrier->SetLayer(layers.Hit);
    barrier->AddComponent<BoxCollider>();
    // Same layer as the barrier; only the tag tells them apart, and it is what keeps the ground
    // from being knocked away.
    GameObject* ground = GameObject::Create("Street");
    ground->SetLayer(layers.Hit);
    ground->SetTag("Ground");
    ground->AddComponent<BoxCollider>();
    const int score = GameStats::Instance().score();
    // The trigger is called by hand three times, yet only the first call may score. A gain of 300
    // in all shows that the repeat and the ground brought nothing.
    volume->OnTriggerEnter(barrier->GetComponent<BoxCollider>());
    volume->OnTriggerEnter(barrier->GetComponent<BoxCollider>());  // once per flight
    volume->OnTriggerEnter(ground->GetComponent<BoxCollider>());
    EXPECT_NE(barrier->GetComponent<HitByElephant>(), nullptr);
    EXPECT_EQ(ground->GetComponent<HitByElephant>(), nullptr);
    EXPECT_EQ(GameStats::Instance().score() - score, 300);
    // An empty pool gives null, so the assertion below reports it instead of an index out of
    // range.
    GameObject* shown = scores->poolObjs.empty() ? nullptr : scores->poolObjs[0];
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponentInChildren<ui::Text>(true)->text(), "+ 300");
    // The barrier was made at the origin, so a z above 10 after ten frames means that it was
    // thrown forward.
    Frames(10);
    EXPECT_GT(barrier->transform()->position().z, 10.0f);

    GameObject* marker = GameObject::Create("EndElephant");
    auto* end = marker->AddComponent<BoxCollider>();
    end->SetIsTrigger(true);
    game->ChangeState(game->springJump);  // whatever state runs, the marker hands back to running
    volume->OnTriggerEnter(end);
    EXPECT_FALSE(Elephant::IsActive());
    EXPECT_TRUE(Running());
    EXPECT_FALSE(scene.helmet->isPause());
    Frames(1);
}

TEST_F(PowerUpStateTest, ARideEndedDuringItsMountDelayPausesNothingAndLeavesNoModel) {
    // Starts a ride and ends it by the step passed in, while the mount is still waiting to show
    // its model. Used once with the ride's own end and once with the top menu.
    const auto mountThenEnd = [&](const std::function<void()>& end) {
        StartRun();
        Helmet::isActive = true;
        game->Attachment()->Add(scene.helmet);
        Frames(2);
        scene.elephant->eleGameObject = GameObject::Create("ElephantModel");
        game->StartElephantRun();
        Frames(1);  // inside the 0.15 s before the model shows
        end();
        // Half a second is well past the 0.15 s delay, so a mount that was still waiting after the
        // end would have put its model on the runner by now.
        Frames(30);
        EXPECT_FALSE(Elephant::IsActive());
        EXPECT_EQ(runner->characterModel->currentElephant, nullptr) << "no elephant model on the runner";
    };
    mountThenEnd([&] { scene.elephant->End(); });
    EXPECT_FALSE(scene.helmet->isPause()) << "the helmet goes on";
    mountThenEnd([&] { game->StartTopMenu(); });
    StartRun();
    Frames(30);
    EXPECT_EQ(runner->characterModel->currentElephant, nullptr) << "nor in the next run";
}

TEST_F(PowerUpStateTest, ACityOpeningBarsTheHelmetOnlyWhileItLasts) {
    StartRun();
    OutController* out = OutController::Instance();
    ASSERT_NE(out, nullptr);
    // Set before the change of state, as the opening is to find it when it begins.
    out->Start = true;
    game->ChangeState(out);
    Frames(2);
    EXPECT_FALSE(scene.helmet->isAllowed);
    EXPECT_TRUE(GameStats::Instance().notCoinForHelmet);
    const float z = runner->z;
    Frames(10);
    EXPECT_GT(runner->z, z);  // it runs by itself
    // Ends the opening from outside; the two frames let the state notice and hand over to running.
    out->IsActive = false;
    Frames(2);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(scene.helmet->isAllowed);
    EXPECT_FALSE(GameStats::Instance().notCoinForHelmet);
    // Cleared by hand, so that an active helmet at the end can come only from adding it now.
    Helmet::isActive = false;
    game->Attachment()->Add(scene.helmet);
    Frames(2);
    EXPECT_TRUE(Helmet::IsActive());
}

TEST_F(PowerUpStateTest, AHeadStartFliesAtItsOwnSpeedAndLandsWithTheRampAdvanced) {
    // Replaces the short test table with the one from the file; TearDown brings the old one back.
    ASSERT_TRUE(Upgrades::LoadFile());
    const Upgrade* headStart = Upgrades::Find(static_cast<int>(PropType::headsprint));
    ASSERT_NE(headStart, nullptr);
    // Both values are pinned, because the flight speed and the shift of the ramp below are worked
    // out from them. Asserting here makes a changed table fail at the cause.
    ASSERT_EQ(headStart->speed, 400.0f);
    ASSERT_EQ(headStart->landSpeed, 0.25f);
    // A ramp the landing can be seen on: 100 to 300 over 200 s.
    scene.speeds->normalSpeed = {100.0f, 300.0f, 200.0f};
    StartRun();
    Speed* speed = runner->speed;
    // The landing is expected to move this start time back, so it is kept as it was when the run
    // began.
    const float rampStart = speed->internalStartTime;
    scene.endless->Megaheadstart();
    Frames(1);
    ASSERT_TRUE(game->IsInFlypackMode());
    EXPECT_TRUE(game->flypack->headStart);
    EXPECT_FLOAT_EQ(game->flypack->headStartSpeed, 400.0f);
    // Lies above the ramp's top of 300, so it can only be the head start's own speed.
    EXPECT_FLOAT_EQ(game->CurrentSpeed(), 400.0f);
    ASSERT_GT(FramesUntil([&] { return Running(); }), 0);
    EXPECT_FALSE(game->flypack->headStart);
    // Landed, the ramp stands as if a quarter of its time had passed more.
    EXPECT_FLOAT_EQ(speed->internalStartTime, rampStart - 200.0f * 0.25f);
    Frames(1);
    // The ramp climbs 200 in 200 s, or 1 per second, and the landing adds 50 s. After 12 s of run,
    // for example, the speed should be 100 + 12 + 50 = 162.
    const float ran = Time::time() - rampStart;
    EXPECT_NEAR(speed->currentLevelSpeed, 100.0f + (ran + 50.0f) * (200.0f / 200.0f), 0.5f);

    // A pickup flight lands without the advance.
    const float before = speed->internalStartTime;
    game->StartFlypack();
    ASSERT_GT(FramesUntil([&] { return Running(); }), 0);
    EXPECT_FLOAT_EQ(speed->internalStartTime, before);
}

TEST_F(PowerUpStateTest, EveryPauseOfASequenceHoldsTheHelmetUntilTheLastEnds) {
    StartRun();
    Helmet::isActive = true;
    game->Attachment()->Add(scene.helmet);
    Frames(2);
    ASSERT_NE(scene.helmet->Powerup, nullptr);
    // Reads the clock anew at each call, so the same helper serves before, during and after the
    // pauses.
    const auto timeLeft = [&] { return scene.helmet->Powerup->timeLeft; };
    // A spring jump, cut short by a jetpack: the helmet waits through both.
    game->StartSpringJump(false);
    Frames(5);
    EXPECT_TRUE(scene.helmet->isPause());
    // Taken while the helmet is already paused; this is the value it must still have when the
    // jetpack has landed.
    const float held = timeLeft();
    game->StartFlypack();
    // The jetpack ends the spring jump at once. That end must not let the helmet run on, since the
    // flight needs it paused from its first frame.
    EXPECT_FALSE(game->springJump->isActive);
    Frames(5);
    ASSERT_TRUE(game->IsInFlypackMode());
    EXPECT_TRUE(scene.helmet->isPause());
    FramesUntil([&] { return Running(); });
    EXPECT_FALSE(scene.helmet->isPause());
    // Two seconds of jump and flight, and at most the landing frame off the helmet's time.
    EXPECT_NEAR(timeLeft(), held, 1.5f * kDt);
    EXPECT_TRUE(Helmet::IsActive());
    // The clock goes on between the pauses.
    Frames(30);
    EXPECT_LT(timeLeft(), held);
    // Then a ride: paused at the pickup, continued by the end marker.
    const float beforeRide = timeLeft();
    game->StartElephantRun();
    EXPECT_TRUE(scene.helmet->isPause());
    Frames(30);
    EXPECT_TRUE(scene.helmet->isPause());
    // Half a second of riding would show clearly if the clock ran; the tolerance is one and a half
    // frames.
    EXPECT_NEAR(timeLeft(), beforeRide, 1.5f * kDt);
    GameObject* marker = GameObject::Create("EndElephant");
    auto* end = marker->AddComponent<BoxCollider>();
    end->SetIsTrigger(true);
    // The end marker is handed to the ride's trigger volume directly, which takes the place of
    // running into it.
    runner->elephantColliderTrigger->OnTriggerEnter(end);
    EXPECT_FALSE(scene.helmet->isPause());
    EXPECT_TRUE(Helmet::IsActive());
    Frames(1);
}

TEST_F(PowerUpStateTest, RidingTheRunnerTakesThePickupsInItsLaneAndTheObstaclesFly) {
    StartRun();
    game->StartElephantRun();
    Frames(2);
    ASSERT_TRUE(Elephant::IsActive());
    const Layers& layers = Layers::Instance();
    const float z = runner->z;
    const float x = runner->transform()->position().x;
    // A magnet on the way, a barrier behind it, both in the runner's lane.
    GameObject* magnet = GameObject::Create("magnetBooster");
    magnet->AddComponent<TrackObject>();
    auto* pickup = magnet->AddComponent<CoinMagnetPickup>();
    auto* pickupBox = magnet->AddComponent<BoxCollider>();
    pickupBox->SetIsTrigger(true);
    pickupBox->SetSize(Vector3(8.0f, 8.0f, 4.0f));
    pickupBox->SetCenter(Vector3(0.0f, 4.0f, 0.0f));
    pickup->OnActivate();
    magnet->transform()->SetPosition(Vector3(x, 0.0f, z + 60.0f));
    GameObject* barrier = GameObject::Create("blocker_standard");
    // Only the barrier is put on the obstacle layer. The magnet is left off it and so must be
    // picked up, not knocked.
    barrier->SetLayer(layers.Hit);
    barrier->SetTag("HitBarrier");
    auto* wall = barrier->AddComponent<BoxCollider>();
    wall->SetSize(Vector3(16.0f, 12.0f, 2.0f));
    wall->SetCenter(Vector3(0.0f, 6.0f, 0.0f));
    barrier->AddComponent<HitByElephant>();
    barrier->transform()->SetPosition(Vector3(x, 0.0f, z + 120.0f));
    // Goes 40 past the barrier, so both have been met by the physics and not by calls from the
    // test. If the runner does not get that far, the checks below fail.
    FramesUntil([&] { return runner->z > z + 160.0f; });
    EXPECT_EQ(GameStats::Instance().coinMagnetsPickups(), 1);
    EXPECT_FALSE(pickup->canPickup);
    EXPECT_EQ(magnet->GetComponent<HitByElephant>(), nullptr) << "a pickup is taken, not knocked";
    EXPECT_GT(barrier->transform()->position().y, 1.0f) << "the barrier flies";
    EXPECT_FALSE(game->IsDead());
    EXPECT_TRUE(Running());
}

// A template of pickups named as given, each a track object of its own.
GameObject* PickupSet(const std::vector<std::string>& names) {
    GameObject* set = GameObject::Create("Set");
    for (const std::string& name : names) {
        GameObject* child = GameObject::Create(name, set->transform());
        child->AddComponent<TrackObject>();
        // The name decides the component: one name gets a jetpack pickup, and all others,
        // doubleCoins too, get a coin magnet.
        if (name == "flypack pickup")
            child->AddComponent<FlypackPickup>();
        else
            child->AddComponent<CoinMagnetPickup>();
    }
    // The set is a template, so it is switched off and its pickups do not take part in the scene
    // themselves.
    set->SetActive(false);
    return set;
}

TEST_F(PowerUpStateTest, HeadStartGroupsOfferDifferentSlotsAndSmallGroupsRepeatOne) {
    StartRun();
    // Three pickups are enough for three groups to differ; with a single one, all groups have to
    // show slot 0.
    const struct {
        std::vector<std::string> names;
        bool distinct;
    } cases[] = {{{"magnetBooster", "doubleCoins", "flypack pickup"}, true}, {{"magnetBooster"}, false}};
    Flypack* flypack = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.size());
        // The groups are made once from the template: a state of its own for each template.
        flypack = GameObject::Create("HeadStart")->AddComponent<Flypack>();
        flypack->TurboHeadstartPickupPrefab = PickupSet(c.names);
        // Eight draws on the same state, so one that differs by luck is not enough, and each must
        // clear what the last one showed.
        for (int draw = 0; draw < 8; ++draw) {
            flypack->headStart = true;
            flypack->PlacePickups(500.0f);
            ASSERT_EQ(flypack->pickupLists.size(), 3u);
            std::vector<int> slots;
            for (int g = 0; g < 3; ++g) {
                // The groups stand at x -20, 0 and 20, one per lane, 5 below the flight height.
                // The z of 470 is 30 short of the 500 passed in.
                const Vector3 at = flypack->TurboHeadstartPickups[g]->transform()->position();
                EXPECT_NEAR(at.x, 20.0f * g - 20.0f, 1e-4f);
                EXPECT_NEAR(at.y, flypack->flyHeight - 5.0f, 1e-4f);
                EXPECT_NEAR(at.z, 470.0f, 1e-4f);
                const auto& group = flypack->pickupLists[g];
                ASSERT_EQ(group.size(), c.names.size());
                int shown = 0;
                for (size_t k = 0; k < group.size(); ++k) {
                    // Collects the index of the pickup that is shown; just one per group may be
                    // on.
                    if (!group[k]->gameObject()->activeSelf()) continue;
                    ++shown;
                    slots.push_back(static_cast<int>(k));
                    EXPECT_TRUE(group[k]->canPickup);
                }
                EXPECT_EQ(shown, 1) << "group " << g;
            }
            ASSERT_EQ(slots.size(), 3u);
            // Sorted first, because std::unique drops only equal neighbours: 2, 0, 2 would
            // otherwise count as three different slots.
            std::sort(slots.begin(), slots.end());
            if (c.distinct)
                EXPECT_EQ(std::unique(slots.begin(), slots.end()) - slots.begin(), 3)
                    << "three different slots";
            else
                EXPECT_EQ(slots, std::vector<int>(3, 0));
        }
    }
    // Outside a head start the track's call places nothing.
    flypack->ResetPickups();
    flypack->headStart = false;
    flypack->PlacePickups(900.0f);
    // The groups were switched off by the reset and must stay off, as the state is no longer in a
    // head start.
    for (GameObject* group : flypack->TurboHeadstartPickups)
        EXPECT_FALSE(group->activeSelf());
}

TEST_F(PowerUpStateTest, TheSpringChestNeedsAWeightedPickupAndEachCleanUpClearsOnlyItsOwnJump) {
    StartRun();
    SpringJump* spring = game->springJump;
    Upgrades::upgrades[static_cast<int>(PropType::coinmagnet)].spawnProbability = 2;
    spring->chestPrefab = PickupSet({"magnetBooster", "flypack pickup"});
    // No weight names a chest pickup: the jump has no chest, and does not fail.
    spring->weightList = {{"nothing here", PropType::coinmagnet}};
    game->StartSpringJump(true);
    Frames(1);
    ASSERT_TRUE(spring->isActive);
    ASSERT_NE(spring->chestPrefab, nullptr);
    EXPECT_TRUE(spring->weightedList.empty());
    EXPECT_FALSE(spring->chestPrefab->activeSelf());
    game->ChangeState(game->running);

    // Weighted now (the chest is made once, so its lists are made again here as at a scene start).
    spring->weightedList.assign(2, spring->list[0]);
    spring->weightedIgnoreFlyPackList = spring->weightedList;
    game->StartSpringJump(true);
    Frames(1);
    EXPECT_TRUE(spring->chestPrefab->activeSelf());
    // Where the first jump would have ended had it been flown whole; taken now, because the swipe
    // below cuts it short.
    const float firstEnd = runner->z + spring->jumpDistance;
    Swipe({100, 300}, {100, 100});  // cut short
    ASSERT_TRUE(Running());
    // Starting 500 before that point, the second jump of 800 ends about 300 behind it. The check
    // at 120 behind it so falls inside the second jump, after the first one's clean-up is due.
    FramesUntil([&] { return runner->z > firstEnd - 500.0f; });
    game->StartSpringJump(true);
    Frames(1);
    ASSERT_TRUE(spring->chestPrefab->activeSelf());
    // Past the first jump's clean-up point the second jump's chest is still there.
    FramesUntil([&] { return runner->z > firstEnd + 120.0f; });
    EXPECT_TRUE(spring->chestPrefab->activeSelf());
    // The top menu clears what is left.
    game->StartTopMenu();
    Frames(1);
    EXPECT_FALSE(spring->chestPrefab->activeSelf());
}

}  // namespace
