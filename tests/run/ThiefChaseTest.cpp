/*
 * Plays whole chases of the coin thief on a flat street, from the trigger that brings it in to its
 * parking place. A test starts a run, lays a path of markers ahead of the runner, drops coins on
 * it, sets the trigger and then advances frames until the thief reaches the wanted state. The
 * thief steals coins, slows down at its marker and opens one window for an attack; it is then
 * either attacked and the coins come back over time, or it escapes with them. The tests follow
 * both ends, and also crashes, restarts and a second chase that overlaps the first one's timers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/Die.h"
#include "core/profile/GameDataInfo.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateCache.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/PathPoint.h"
#include "run/PathWay.h"
#include "run/SpeedManager.h"
#include "run/ThiefAnimationController.h"
#include "run/ThiefMove.h"
#include "support/RunnerScene.h"
#include "track/RandomizerOne.h"
#include "track/objects/Coin.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kHitLayer = 14;
using Action = PathPoint::ThiefActionType;

/// A run on the flat street with the game's thief, a thief path in the runner's lane and the trigger
/// that starts the chase just ahead of the runner.
struct ThiefChaseTest : testsupport::RunnerSceneTest {
    ThiefMove* thief = nullptr;
    PathWay* path = nullptr;
    // The paths and triggers made so far, so that a test with several runs can destroy them
    // between two runs.
    std::vector<GameObject*> made;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        // A flat band: the speed the ratios are measured against stays put.
        scene.speeds->normalSpeed = {100.0f, 100.0f, 100.0f};
        thief =
            Object::Instantiate(TemplateCache::Load("Prefabs/Characters/Thief"))->GetComponent<ThiefMove>();
        // With doubling off a coin counts as one, which the expected numbers rely on unless a test
        // turns it on.
        GameDataInfo::Instance().SetDoubleCoins(false);
    }
    void TearDown() override {
        GameDataInfo::Instance().SetDoubleCoins(false);
        RunnerSceneTest::TearDown();
    }

    Character* Runner() const { return scene.character; }
    float RunnerZ() const { return Runner()->transform()->position().z; }
    float RunSpeed() const { return scene.game->CurrentSpeed(); }

    // A path of markers at (x, 0, runner z + ahead), handed to the thief as a track variant would.
    void Path(float x, const std::vector<std::pair<float, Action>>& points) {
        GameObject* go = GameObject::Create("ThiefPath");
        made.push_back(go);
        path = go->AddComponent<PathWay>();
        // Read once, so that the markers all share the same starting point.
        const float z0 = RunnerZ();
        for (const auto& [ahead, action] : points) {
            GameObject* marker = GameObject::Create("P", go->transform());
            marker->transform()->SetPosition(Vector3(x, 0.0f, z0 + ahead));
            marker->AddComponent<PathPoint>()->thiefActionType = action;
        }
        // The path collects its markers from its children, so this has to come after the last
        // marker is made and before the thief is given the path.
        path->InitPathPoints();
        thief->currentShowPathWay = path;
    }
    // The trigger of a thief piece across every lane, `ahead` of the runner.
    void Trigger(float ahead) {
        GameObject* go = GameObject::Create("ThiefMoveTrigger");
        made.push_back(go);
        go->SetLayer(kHitLayer);
        go->transform()->SetPosition(Vector3(0.0f, 0.0f, RunnerZ() + ahead));
        auto* box = go->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        // The box is 60 wide, enough for the lanes at 0 and 20 and the one on the other side. Its
        // depth of 4 is more than the runner covers in one frame, 3.67 units even at a speed of
        // 220, so it can't be jumped over between two frames.
        box->SetSize(Vector3(60.0f, 20.0f, 4.0f));
        // Half the height, so the box stands on the ground instead of sinking into it.
        box->SetCenter(Vector3(0.0f, 10.0f, 0.0f));
    }
    // A collectable coin of the game's template at (x, 0, runner z + ahead).
    Coin* CoinAhead(float x, float ahead) {
        GameObject* go = Object::Instantiate(TemplateCache::Load("Prefabs/Pickups/Coin"));
        go->SetActive(true);
        go->transform()->SetPosition(Vector3(x, 0.0f, RunnerZ() + ahead));
        auto* coin = go->GetComponent<Coin>();
        // Called once the copy is active and in its place.
        coin->OnActivate();
        return coin;
    }
    // Runs a frame before each check and returns how many it took, starting from 1, or -1 when the
    // limit is reached. Callers therefore ask for more than 0. The default limit is 20 s of game
    // time.
    template <class F>
    int FramesUntil(F done, int limit = 1200) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1, kDt);
            if (done()) return i;
        }
        return -1;
    }
    // Screen y grows upward, so going from 300 to 100 is a swipe down. Start and end are queued in
    // separate frames so that the input sees a movement between them.
    void SwipeDown() {
        Input::QueueTouch(0, TouchPhase::Began, Vector2(100, 300));
        Frames(1, kDt);
        Input::QueueTouch(0, TouchPhase::Ended, Vector2(100, 100));
        Frames(1, kDt);
    }
    // Aims at a point 5 units above the thief's origin, on its body, and lifts the finger where it
    // went down, so that it counts as a tap and not as a swipe.
    void TapThief() {
        Camera* camera = CharacterCamera::Instance()->Camera();
        const Vector3 s =
            camera->WorldToScreenPoint(thief->transform()->position() + Vector3(0.0f, 5.0f, 0.0f));
        Input::QueueTouch(0, TouchPhase::Began, Vector2(s.x, s.y));
        Frames(1, kDt);
        Input::QueueTouch(0, TouchPhase::Ended, Vector2(s.x, s.y));
        Frames(1, kDt);
    }
    bool Parked() const { return (thief->transform()->position() - ThiefMove::kParked).magnitude() < 1e-3f; }
};

// The path of the chase tests: the thief starts 60 ahead, draws 100 ahead and slows down at 600.
const std::vector<std::pair<float, Action>> kLongPath = {{60.0f, Action::none},
                                                         {200.0f, Action::none},
                                                         {600.0f, Action::thiefSpeedDown},
                                                         {3000.0f, Action::none},
                                                         {8000.0f, Action::none}};

TEST_F(ThiefChaseTest, TheThiefRunsAheadSlowsDownOpensOneWindowAndEscapesToItsParking) {
    // The run starts first, because the path, the coins and the trigger are all placed relative to
    // where the runner is now.
    StartRun();
    Path(0.0f, kLongPath);
    CoinAhead(0.0f, 120.0f);
    Trigger(5.0f);
    ASSERT_GT(FramesUntil([&] { return thief->IsInThiefSpeace; }, 60), 0);
    EXPECT_TRUE(thief->canMove);
    // The thief is set down at the first marker; the 3 units allow for what it moves in the frames
    // around the trigger.
    EXPECT_NEAR(thief->transform()->position().z, path->pathPoints[0]->transform()->position().z, 3.0f);

    bool sawNear = false, sawFar = false, sawSlow = false;
    int windows = 0;
    float windowAt = 0.0f;
    // The flag is true while the window is still to come and drops when it opens, so the loop
    // looks for the change from true to false.
    bool wasAttackTime = thief->isAttackTime;
    float opened = -1.0f;
    for (int i = 0; i < 60 * 30 && opened < 0.0f; ++i) {
        Frames(1, kDt);
        // Speeds are compared as a share of the run speed, so the checks don't depend on the
        // band's numbers.
        const float ratio = thief->thiefSpeed / RunSpeed();
        if (!thief->thiefSpeedDown) {
            // Up to 100 ahead the thief is a tenth faster and draws away by 10 units a second at
            // this run speed; beyond that it just keeps pace.
            if (thief->distanceofChar <= 100.0f) {
                EXPECT_NEAR(ratio, 1.1f, 1e-3f) << thief->distanceofChar;
                sawNear = true;
            } else {
                EXPECT_NEAR(ratio, 1.0f, 1e-3f) << thief->distanceofChar;
                sawFar = true;
            }
        } else if (thief->isAttackTime && thief->distanceofChar > 40.0f) {
            // At 0.6 of the run speed the gap closes by 40 units a second. The share is checked
            // above 40 units and not closer in.
            EXPECT_NEAR(ratio, 0.6f, 1e-3f) << thief->distanceofChar;
            sawSlow = true;
        }
        if (wasAttackTime && !thief->isAttackTime) {
            ++windows;
            windowAt = thief->distanceofChar;
            opened = Time::time();
            EXPECT_NEAR(ratio, 1.0f, 1e-3f);
        }
        wasAttackTime = thief->isAttackTime;
    }
    // Without this the loop could pass without having checked one of the three speeds.
    EXPECT_TRUE(sawNear && sawFar && sawSlow);
    ASSERT_EQ(windows, 1);
    // The gap shrinks by about 0.67 units a frame, so the first frame below 20 is still well above
    // 18.
    EXPECT_LT(windowAt, 20.0f);
    EXPECT_GT(windowAt, 18.0f);
    EXPECT_TRUE(scene.game->canAttackThief);  // the runner is in the thief's lane
    EXPECT_TRUE(thief->zhunxinAni->gameObject()->activeSelf());
    // The single coin on the path, picked up by the thief before the runner got there.
    EXPECT_EQ(thief->thiefStealCoins, 1);

    // Not attacked: after 2 s it runs off with the coins at 1.8 times the run speed.
    FramesUntil([&] { return Time::time() - opened >= 2.05f; });
    EXPECT_FALSE(thief->IsInThiefSpeace);
    EXPECT_EQ(thief->thiefStealCoins, 0);  // the coins are lost
    EXPECT_NEAR(thief->thiefSpeed / RunSpeed(), 1.8f, 0.05f);
    EXPECT_FALSE(thief->zhunxinAni->gameObject()->activeSelf());
    // Parked 7 s after the window opened.
    FramesUntil([&] { return Time::time() - opened >= 6.9f; });
    // Checked just before and just after the 7 s mark, so a timer that is too short fails as well
    // as one that is too long.
    EXPECT_FALSE(Parked());
    FramesUntil([&] { return Time::time() - opened >= 7.05f; });
    EXPECT_TRUE(Parked());
    EXPECT_FALSE(thief->canMove);
}

TEST_F(ThiefChaseTest, ASwipeDownInItsLaneReturnsTheStolenCoinsAndKeepsTheRunnersOwn) {
    for (const bool doubling : {false, true}) {
        SCOPED_TRACE(doubling);
        // Set before the run starts, so it already applies when the thief picks up its coins.
        GameDataInfo::Instance().SetDoubleCoins(doubling);
        StartRun();
        Path(0.0f, kLongPath);
        // Three coins on the thief's way (and the runner's, behind it), one in the lane beside.
        for (float ahead : {120.0f, 150.0f, 180.0f})
            CoinAhead(0.0f, ahead);
        Trigger(5.0f);
        ASSERT_GT(FramesUntil([&] { return thief->IsInThiefSpeace; }, 60), 0);
        ASSERT_GT(FramesUntil([&] { return scene.game->canAttackThief; }), 0);
        EXPECT_EQ(thief->thiefStealCoins, doubling ? 6 : 3);
        GameStats& stats = GameStats::Instance();
        const int before = stats.coins();
        SwipeDown();
        EXPECT_FALSE(thief->IsInThiefSpeace);
        EXPECT_FALSE(thief->canMove);
        // A coin of its own picked up while the stolen ones come back.
        CoinAhead(Runner()->transform()->position().x, 15.0f);
        // Four and a half seconds, longer than the return of the coins takes.
        Frames(4 * 60 + 30, kDt);
        // Stolen coins are doubled when the thief takes them and not again on return. With
        // doubling that makes 6 for the stolen ones and 2 for the runner's own coin, without it 3
        // and 1.
        EXPECT_EQ(stats.coins(), before + (doubling ? 6 : 3) + (doubling ? 2 : 1));
        EXPECT_EQ(thief->thiefStealCoins, 0);
        // Ends the run before the next round. The old path and trigger must go too, or the next
        // run could meet them, and destroyed objects need a frame to disappear.
        scene.game->StartTopMenu();
        for (GameObject* go : made)
            Object::Destroy(go);
        made.clear();
        Frames(2, kDt);
    }
}

TEST_F(ThiefChaseTest, CoinsStillComingBackWhenTheRunEndsAreCreditedToTheRun) {
    StartRun();
    Path(0.0f, kLongPath);
    // Ten coins from 110 to 200 ahead lie between the thief's start at 60 and its slow-down at
    // 600, so it has them all before the window opens.
    for (int i = 0; i < 10; ++i)
        CoinAhead(0.0f, 110.0f + 10.0f * static_cast<float>(i));
    Trigger(5.0f);
    ASSERT_GT(FramesUntil([&] { return scene.game->canAttackThief; }), 0);
    ASSERT_EQ(thief->thiefStealCoins, 10);
    GameStats& stats = GameStats::Instance();
    const int before = stats.coins();
    SwipeDown();
    Frames(60, kDt);
    // Makes sure that part of the coins is still on its way; otherwise the end of the run would
    // have nothing left to credit.
    ASSERT_LT(stats.coins(), before + 10) << "a third of the way back";
    // The run ends now: the game-over screen takes the in-run screen's place.
    scene.endless->HandleCriticalHit();
    scene.ui->EndlessGameOver();
    Frames(3, kDt);
    ASSERT_EQ(scene.ui->GetTopScreenName(), "EndlessGameoverUI");
    EXPECT_EQ(stats.coins(), before + 10);
    // Runs past the normal end of the return, where a timer still going would credit the rest a
    // second time.
    Frames(4 * 60, kDt);
    EXPECT_EQ(stats.coins(), before + 10) << "and only once";
}

TEST_F(ThiefChaseTest, BesideTheThiefNoSwipeAttacksButATapUnderFortyUnitsDoes) {
    StartRun();
    Path(20.0f, kLongPath);  // the lane right of the runner
    CoinAhead(20.0f, 150.0f);
    Trigger(5.0f);
    ASSERT_GT(FramesUntil([&] { return thief->IsInThiefSpeace; }, 60), 0);
    // Under 30 the thief is well inside the tap range of 40, and it has not yet come down to the
    // 20 at which the window opens.
    ASSERT_GT(FramesUntil([&] { return thief->thiefSpeedDown && thief->distanceofChar < 30.0f; }), 0);
    EXPECT_FALSE(scene.game->canAttackThief);
    SwipeDown();
    EXPECT_FALSE(thief->beAttacked);
    EXPECT_TRUE(thief->IsInThiefSpeace);
    // Read after the swipe and before the tap, so the one coin gained below comes from the tap.
    const int before = GameStats::Instance().coins();
    TapThief();
    EXPECT_TRUE(thief->beAttacked);
    EXPECT_FALSE(thief->IsInThiefSpeace);
    Frames(4 * 60, kDt);
    EXPECT_EQ(GameStats::Instance().coins(), before + 1);
}

TEST_F(ThiefChaseTest, ATapBeforeTheSlowDownPointDoesNothing) {
    StartRun();
    // The thief starts 30 ahead and the slow-down marker is far off at 900, so it is close enough
    // to tap long before it slows down.
    Path(20.0f, {{30.0f, Action::none}, {900.0f, Action::thiefSpeedDown}, {3000.0f, Action::none}});
    Trigger(5.0f);
    ASSERT_GT(FramesUntil([&] { return thief->IsInThiefSpeace; }, 60), 0);
    Frames(10, kDt);
    // The thief is in reach but hasn't slowed down, so the missing slow-down is the one thing that
    // can make the tap fail.
    ASSERT_FALSE(thief->thiefSpeedDown);
    ASSERT_LT(thief->distanceofChar, 40.0f);
    TapThief();
    EXPECT_FALSE(thief->beAttacked);
    EXPECT_TRUE(thief->IsInThiefSpeace);
}

TEST_F(ThiefChaseTest, TheRunnerTouchingTheThiefAttacksItOnlyDuringTheChase) {
    StartRun();
    // A path that ends just ahead: the thief stands there with its coin and the runner runs into it.
    Path(0.0f, {{60.0f, Action::none}, {80.0f, Action::none}});
    CoinAhead(0.0f, 70.0f);
    Trigger(5.0f);
    ASSERT_GT(FramesUntil([&] { return thief->IsInThiefSpeace; }, 60), 0);
    const int before = GameStats::Instance().coins();
    // The end of the path lies 80 ahead, under a second of running, so the chase ends within these
    // 120 frames by the touch and not by a timer.
    ASSERT_GT(FramesUntil([&] { return !thief->IsInThiefSpeace; }, 120), 0);
    EXPECT_EQ(thief->thiefStealCoins, 1);
    EXPECT_FALSE(thief->beAttacked);
    EXPECT_TRUE(thief->IsKnockedBack()) << "a touch attack reads as no attack";
    // Once knocked before the camera it comes down in the runner's way while its coin is still
    // coming back: that touch is no second attack.
    Frames(70, kDt);
    // Puts the thief right in front of the runner by hand, so that the second touch happens for
    // certain.
    thief->transform()->SetPosition(Runner()->transform()->position() + Vector3(0.0f, 0.0f, 8.0f));
    Frames(30, kDt);
    Frames(4 * 60, kDt);
    // One coin in total: a second attack would have started the return again and credited more.
    EXPECT_EQ(GameStats::Instance().coins(), before + 1);
    EXPECT_FALSE(thief->IsKnockedBack());
}

TEST_F(ThiefChaseTest, ACrashStopsTheThiefAndARevivesLetsItGoOn) {
    StartRun();
    Path(0.0f, kLongPath);
    Trigger(5.0f);
    ASSERT_GT(FramesUntil([&] { return thief->IsInThiefSpeace; }, 60), 0);
    Frames(30, kDt);
    scene.endless->HandleCriticalHit();
    EXPECT_FALSE(thief->canMove);
    // Taken after the crash. The comparison below is exact, because a stopped thief must not drift
    // at all.
    const Vector3 stopped = thief->transform()->position();
    Frames(30, kDt);
    EXPECT_EQ(thief->transform()->position(), stopped);
    scene.die->Revive();
    EXPECT_TRUE(thief->canMove);
    // A revive must not read as an attack, or the chase would end instead of going on.
    EXPECT_FALSE(thief->beAttacked);
    Frames(5, kDt);
    EXPECT_GT(thief->transform()->position().z, stopped.z);
}

TEST_F(ThiefChaseTest, AChaseSoonAfterAnAttackIsNotParkedByTheLastOnesTimer) {
    StartRun();
    Path(0.0f, kLongPath);
    Trigger(5.0f);
    ASSERT_GT(FramesUntil([&] { return scene.game->canAttackThief; }), 0);
    SwipeDown();
    ASSERT_FALSE(thief->IsInThiefSpeace);
    // The next thief piece comes 2 s later; the last window's parking is due 7 s after it opened.
    Frames(2 * 60, kDt);
    // Laid again from the runner's present position, since the first path is already behind it in
    // part.
    Path(0.0f, kLongPath);
    Trigger(5.0f);
    ASSERT_GT(FramesUntil([&] { return thief->IsInThiefSpeace; }, 60), 0);
    // Eight seconds run past the old parking time. This chase can't have parked the thief by
    // itself: it needs almost 5 s to reach the marker at 600, and its own parking comes 7 s after
    // its window.
    Frames(8 * 60, kDt);
    EXPECT_TRUE(thief->canMove);
    EXPECT_FALSE(Parked());
    EXPECT_GT(thief->distanceofChar, 0.0f);
}

TEST_F(ThiefChaseTest, AChaseWhileTheLastOnesCoinsComeBackKeepsItsOwnStolenCoins) {
    StartRun();
    Path(0.0f, kLongPath);
    CoinAhead(0.0f, 120.0f);
    Trigger(5.0f);
    ASSERT_GT(FramesUntil([&] { return scene.game->canAttackThief; }), 0);
    ASSERT_EQ(thief->thiefStealCoins, 1);
    // Read before the swipe, while the first coin is still with the thief.
    const int before = GameStats::Instance().coins();
    SwipeDown();
    // The next thief piece comes 1 s later and its thief steals while the first coin comes back.
    Frames(60, kDt);
    Path(0.0f, kLongPath);
    for (float ahead : {100.0f, 120.0f})
        CoinAhead(0.0f, ahead);
    Trigger(5.0f);
    ASSERT_GT(FramesUntil([&] { return thief->IsInThiefSpeace; }, 60), 0);
    // The count must be the second chase's own 2 coins, neither added to the first one's nor mixed
    // with it.
    ASSERT_GT(FramesUntil([&] { return thief->thiefStealCoins == 2; }, 120), 0);
    Frames(4 * 60, kDt);  // the first return has ended
    // The second chase must still be running, or a zero count could come from its own end.
    ASSERT_TRUE(thief->IsInThiefSpeace);
    EXPECT_EQ(thief->thiefStealCoins, 2) << "the second chase's coins were cleared";
    // One coin more, from the first chase; the 2 of the second are still with the thief.
    EXPECT_EQ(GameStats::Instance().coins(), before + 1);
}

TEST_F(ThiefChaseTest, ARunStartParksTheThief) {
    StartRun();
    Path(0.0f, kLongPath);
    Trigger(5.0f);
    ASSERT_GT(FramesUntil([&] { return thief->IsInThiefSpeace; }, 60), 0);
    // Leaves in the middle of the chase, so the next run finds the thief moving and has to reset
    // it.
    scene.game->StartTopMenu();
    Frames(2, kDt);
    StartRun();
    EXPECT_TRUE(Parked());
    EXPECT_FALSE(thief->IsInThiefSpeace);
    EXPECT_FALSE(thief->canMove);
    EXPECT_EQ(thief->thiefStealCoins, 0);
    EXPECT_FALSE(scene.game->canAttackThief);
}

TEST_F(ThiefChaseTest, AJumpMarkerSamplesACurveFromTheThiefsOwnPlaceAndLandsOnTheWay) {
    StartRun();
    Path(0.0f,
         {{60.0f, Action::none}, {80.0f, Action::jump}, {400.0f, Action::none}, {3000.0f, Action::none}});
    Trigger(5.0f);
    ASSERT_GT(FramesUntil([&] { return thief->isThiefJump; }, 120), 0);
    ASSERT_EQ(thief->thiefJumpPoints.size(), 10u);
    // Sampled from where the thief reached the marker; it is on its way to the second point already.
    EXPECT_LT((thief->thiefJumpPoints.front() - path->pathPoints[1]->transform()->position()).magnitude(),
              0.5f);
    // The height is followed frame by frame, because the curve's points are cleared when the thief
    // lands.
    float peak = 0.0f;
    ASSERT_GT(FramesUntil(
                  [&] {
                      peak = std::max(peak, thief->transform()->position().y);
                      return !thief->isThiefJump;
                  },
                  120),
              0);
    EXPECT_GT(peak, 10.0f);
    EXPECT_TRUE(thief->thiefJumpPoints.empty());
}

TEST_F(ThiefChaseTest, AtTheTopSpeedEachContentPathsJumpsLandShortOfTheNextMarkerAndTheWindowOpens) {
    // The endless band's top (the game keeps the band's default): the thief's longest jumps.
    const float top = SpeedManager::SpeedInfo{}.max;
    // Minimum and maximum are equal, so the run is at top speed from its first frame and no ramp
    // shifts the landing points.
    scene.speeds->normalSpeed = {top, top, 100.0f};
    StartRun();
    ASSERT_NEAR(RunSpeed(), top, 1e-3f);
    for (const char* piece : {"Prefabs/Track/City/City_S0_Thief", "Prefabs/Track/Mine/Mine_S0_Thief"}) {
        GameObject* content = TemplateCache::Load(piece);
        ASSERT_NE(content, nullptr) << piece;
        // Each child of this object is one variant with its own set of markers. The search
        // includes inactive objects, since the template is read without being placed in the scene.
        RandomizerOne* variants = content->GetComponentInChildren<RandomizerOne>(true);
        ASSERT_NE(variants, nullptr) << piece;
        for (int v = 0; v < variants->transform()->childCount(); ++v) {
            SCOPED_TRACE(std::string(piece) + " variant " + std::to_string(v));
            std::vector<std::pair<float, Action>> points;
            // Distances are taken from the start of the piece, and Path then lays them out from
            // the runner, which keeps the spacing of the content.
            for (PathPoint* point :
                 variants->transform()->GetChild(v)->gameObject()->GetComponentsInChildren<PathPoint>(true))
                points.emplace_back(point->transform()->position().z - content->transform()->position().z,
                                    point->thiefActionType);
            Path(0.0f, points);
            Trigger(5.0f);
            ASSERT_GT(FramesUntil([&] { return thief->IsInThiefSpeace; }, 60), 0);
            // Never back toward a marker a jump passed: the thief only goes forward until the window.
            float lastZ = thief->transform()->position().z;
            int jumps = 0;
            bool jumping = false;
            const int window = FramesUntil(
                [&] {
                    const float z = thief->transform()->position().z;
                    EXPECT_GE(z, lastZ - 1e-3f) << "the thief ran back at runner z " << RunnerZ();
                    lastZ = z;
                    // Counts the frames in which a jump begins, not the frames spent in the air.
                    jumps += thief->isThiefJump && !jumping;
                    jumping = thief->isThiefJump;
                    // The flag drops when the window opens, which ends the wait after at most 20
                    // s.
                    return !thief->isAttackTime;
                },
                60 * 20);
            ASSERT_GT(window, 0) << "the chase never opened its window";
            EXPECT_TRUE(thief->thiefSpeedDown);
            EXPECT_LT(thief->distanceofChar, 20.0f);
            EXPECT_GE(thief->distanceofChar, 0.0f);
            const bool hasJump = std::any_of(points.begin(), points.end(),
                                             [](const auto& p) { return p.second == Action::jump; });
            // Works both ways: a variant with a jump marker must make the thief jump, and one
            // without must keep it on the ground.
            EXPECT_EQ(jumps > 0, hasJump);
            // The thief escapes; the next path waits for it to be parked.
            ASSERT_GT(FramesUntil([&] { return Parked(); }, 60 * 8), 0);
        }
    }
}

}  // namespace
