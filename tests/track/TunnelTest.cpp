/*
 * Sends a runner through stair and tunnel zones and checks its height, its zone state and the fog.
 * Entering a stair zone's trigger sets inStair and tunnel on Running, which then gives the height
 * from that zone's markers; leaving clears both. On the way the down zone fades the fog rate from
 * 1 to 0.5, and the up zone brings it back to 1. The stair tests lay floor and piece in SetUp
 * before StartRun, then move time on through RunUntil, which records a failure when the run ends
 * early.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "character/Character.h"
#include "character/CharacterState.h"
#include "character/OutController.h"
#include "character/Running.h"
#include "core/profile/GameDataInfo.h"
#include "core/util/Shaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Shader.h"
#include "engine/scene/TemplateCache.h"
#include "run/Game.h"
#include "run/InitAssets.h"
#include "run/SpeedManager.h"
#include "support/RunnerScene.h"
#include "track/Tunnel.h"
#include "ui/widgets/SwipeDir.h"

using namespace engine;

namespace {

// A zone with a trigger box `depth` long and, when given, start and end markers.
Tunnel* MakeZone(Tunnel::TunnelType type, float depth, const Vector3* from = nullptr,
                 const Vector3* to = nullptr) {
    GameObject* go = GameObject::Create("Zone");
    // Slope and length are ready as soon as the zone is switched on, so the box and the markers
    // have to be in place before that.
    go->SetActive(false);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(Vector3(60.0f, 40.0f, depth));
    auto* zone = go->AddComponent<Tunnel>();
    zone->type = type;
    // Both markers or neither: without them the zone takes its length from the box's z size and
    // stays flat.
    if (from != nullptr && to != nullptr) {
        zone->start = GameObject::Create("start", go->transform())->transform();
        zone->start->SetPosition(*from);
        zone->end = GameObject::Create("end", go->transform())->transform();
        zone->end->SetPosition(*to);
    }
    go->SetActive(true);
    return zone;
}

class TunnelTest : public testsupport::EngineTest {};

TEST_F(TunnelTest, StairHeightsFollowTheMarkersAndAZoneWithoutThemTakesItsDepth) {
    const Vector3 from(0.0f, 0.0f, 0.0f), to(0.0f, 20.0f, 100.0f);
    Tunnel* stair = MakeZone(Tunnel::TunnelType::Upstair, 100.0f, &from, &to);
    EXPECT_FLOAT_EQ(stair->slope, 0.2f);
    EXPECT_FLOAT_EQ(stair->tunnelLength, 100.0f);
    struct Case {
        float z, y;
    };
    // Between the markers y is z * 0.2, so 99 gives 19.8. Past the end marker the height stays at
    // 20, where the bare slope would give 30 at 150.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{50.0f, 10.0f}, Case{99.0f, 19.8f}, Case{150.0f, 20.0f}})
        EXPECT_NEAR(stair->GetYFromZ(c.z), c.y, 1e-4f) << "at " << c.z;
    EXPECT_FLOAT_EQ(stair->GetDeltaY(10.0f), 2.0f);
    EXPECT_FLOAT_EQ(stair->GetEndY(), 20.0f);
    // The piece moves when it is laid: heights come from where the markers stand now.
    stair->transform()->SetPosition(Vector3(0.0f, 5.0f, 1000.0f));
    // z counts from the start marker, not from the world's origin: 5 + 50 * 0.2 = 15 although the
    // piece stands at z 1000.
    EXPECT_NEAR(stair->GetYFromZ(50.0f), 15.0f, 1e-4f);

    Tunnel* tunnel = MakeZone(Tunnel::TunnelType::Tunnel, 240.0f);
    EXPECT_FLOAT_EQ(tunnel->tunnelLength, 240.0f);
    EXPECT_FLOAT_EQ(tunnel->slope, 0.0f);
    EXPECT_FLOAT_EQ(tunnel->GetEndY(), 0.0f);
}

// The content's stair tunnel, laid at z kPieceZ on a floor that stops where the stairs go down.
class StairRunTest : public testsupport::RunnerSceneTest {
protected:
    static constexpr float kPieceZ = 400.0f;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        GameDataInfo::Instance().SetTutorialCompleted(true);
        assets = GameObject::Create("Assets")->AddComponent<InitAssets>();
        // Centre -200 with a length of 1200 makes the floor run from -800 to 400, just up to the
        // piece; half of its height of 1 above -0.5 puts the top at 0.
        scene.floor->transform()->SetPosition(Vector3(0.0f, -0.5f, kPieceZ - 600.0f));
        scene.floor->GetComponent<BoxCollider>()->SetSize(Vector3(200.0f, 1.0f, 1200.0f));
        GameObject* after = GameObject::Create("FloorAfter");
        after->SetTag("Ground");
        // Centre 5880 with a length of 10000 starts this floor at 880, so 480 of track are left to
        // the piece itself.
        after->transform()->SetPosition(Vector3(0.0f, -0.5f, kPieceZ + 480.0f + 5000.0f));
        after->AddComponent<BoxCollider>()->SetSize(Vector3(200.0f, 1.0f, 10000.0f));
        stairs = Object::Instantiate(TemplateCache::Load("Prefabs/Track/City/City_S0_Stairs1"));
        ASSERT_NE(stairs, nullptr);
        stairs->transform()->SetPosition(Vector3(0.0f, 0.0f, kPieceZ));
        // Obstacles out of the way: the runner runs straight down the middle lane.
        std::vector<GameObject*> obstacles;
        for (Transform* child : stairs->transform()->children())
            if (child->gameObject()->layer() == 14) obstacles.push_back(child->gameObject());
        // Destroyed in a second pass, so that the list of children does not change while it is
        // walked.
        for (GameObject* o : obstacles)
            Object::DestroyImmediate(o);
        stairs->SetActive(true);
        for (Tunnel* zone : stairs->GetComponentsInChildren<Tunnel>(true)) {
            if (zone->type == Tunnel::TunnelType::Downstair) down = zone;
            if (zone->type == Tunnel::TunnelType::Upstair) up = zone;
        }
        ASSERT_NE(down, nullptr);
        ASSERT_NE(up, nullptr);
    }

    // The rate applied last: the sky's offset goes to the shaders scaled by it.
    float Fog() const {
        return Shader::GetGlobalFloat(Shaders::Instance().SkyGradientOffset) / assets->fogGradientOffset;
    }
    float Z() const { return scene.character->transform()->position().z; }
    float Y() const { return scene.character->transform()->position().y; }
    void SwipeUp() {
        // Press and release are queued on separate frames, so the input sees a touch that travels
        // 200 up rather than both ends at once.
        Input::QueueTouch(0, TouchPhase::Began, Vector2(200.0f, 200.0f));
        Frames(1);
        Input::QueueTouch(0, TouchPhase::Ended, Vector2(200.0f, 400.0f));
        Frames(1);
    }
    // Asks done before each frame and once more after the last, with 20 s of frames by default. A
    // run that ends early is recorded as a failure and returns false, so a caller wrapping it in
    // ASSERT_TRUE stops there.
    template <class F>
    bool RunUntil(F done, int limit = 60 * 20) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
            if (!scene.game->IsInGame.Value() || scene.game->IsDead()) {
                ADD_FAILURE() << "the run ended at z " << Z();
                return false;
            }
        }
        return done();
    }

    InitAssets* assets = nullptr;
    GameObject* stairs = nullptr;
    Tunnel* down = nullptr;
    Tunnel* up = nullptr;
};

TEST_F(StairRunTest, ARunGoesDownAndUpTheStairsWithTheFogFadingAndNoJumps) {
    StartRun();
    ASSERT_TRUE(scene.game->IsInRunningMode());
    const float downStart = down->start->position().z, downEnd = down->end->position().z;
    const float fadeEnd = down->fadeInOut->position().z;
    ASSERT_TRUE(RunUntil([&] { return scene.running->inStair; }));
    EXPECT_EQ(scene.running->tunnel, down);
    EXPECT_FLOAT_EQ(Fog(), 1.0f);
    bool jumpTried = false;
    float worst = 0.0f;
    // Each application of the fog with the runner's z at that frame.
    float lastFog = Fog(), nearest = 1e9f, halfway = -1.0f;
    // Halfway along the fade the eased p is 3 * 0.25 - 2 * 0.125 = 0.5, so the rate there should
    // be 1 - 0.5 * 0.5 = 0.75, the value checked after the run down.
    const float mid = (downStart + fadeEnd) / 2.0f;
    ASSERT_TRUE(RunUntil([&] {
        if (!scene.running->inStair) return true;
        const float expected = scene.running->GetStairYAtZ();
        if (Z() > downStart + 5.0f && Z() < downEnd - 5.0f)
            worst = std::max(worst, std::fabs(Y() - expected));
        // The formula is compared just when the value has changed: between two applications the
        // runner's z moves on while the rate stands still, and the two would not match.
        if (Fog() != lastFog) {
            lastFog = Fog();
            float p = std::clamp((Z() - downStart) / (fadeEnd - downStart), 0.0f, 1.0f);
            p = 3.0f * p * p - 2.0f * p * p * p;
            EXPECT_NEAR(lastFog, 1.0f - 0.5f * p, 0.01f) << "at z " << Z();
            if (std::fabs(Z() - mid) < nearest) {
                nearest = std::fabs(Z() - mid);
                halfway = lastFog;
            }
        }
        if (!jumpTried && Z() > downStart + 30.0f) {
            // Set before the swipe so that it happens once. SwipeUp runs two frames of its own
            // inside the predicate.
            jumpTried = true;
            SwipeUp();
            EXPECT_FALSE(scene.character->IsJumping()) << "a jump on the stairs";
        }
        return false;
    }));
    EXPECT_LT(worst, 1.0f) << "the runner left the stairs";
    // Without a sample close to the middle, halfway would hold a rate from elsewhere and the next
    // check would mean nothing.
    EXPECT_LT(nearest, 7.0f);
    EXPECT_NEAR(halfway, 0.75f, 0.1f);
    EXPECT_NEAR(Y(), down->GetEndY(), 1.0f);
    // Along the passage the fade ends at 0.5.
    ASSERT_TRUE(RunUntil([&] { return Z() > downEnd + 40.0f; }));
    EXPECT_FLOAT_EQ(Fog(), 0.5f);
    // Up again, back to 1.
    ASSERT_TRUE(RunUntil([&] { return scene.running->inStair; }));
    EXPECT_EQ(scene.running->tunnel, up);
    ASSERT_TRUE(RunUntil([&] { return !scene.running->inStair; }));
    EXPECT_EQ(scene.running->tunnel, nullptr);
    EXPECT_NEAR(Y(), 0.0f, 1.0f);
    Frames(12);
    EXPECT_FLOAT_EQ(Fog(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return Z() > kPieceZ + 560.0f; }));
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
}

// Collects the names of what the runner hits, so an empty text means no stumble and a failure
// shows what was hit. Being an object with a method, it can be taken off the event again by the
// same pair.
class StumbleLog {
public:
    void Heard(BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit, BasePlayer::StumbleVerticalHit,
               const std::string& name) {
        names += name + " ";
    }
    std::string names;
};

// The run's whole speed range and a speed helmet's beyond, held, each with the stairs laid a little
// nearer so that the runner's frame steps fall on the tops of the stairs at every phase; the runner
// changes lanes as it goes over each top. Neither top is a hit at any of them.
class StairSpeedTest : public StairRunTest, public ::testing::WithParamInterface<std::tuple<float, float>> {};

TEST_P(StairSpeedTest, TheRunnerGoesOverTheTopsOfTheStairsAtAnySpeedWithoutAStumble) {
    const auto [speed, nearer] = GetParam();
    // A band that holds the speed from the run's start.
    scene.speeds->normalSpeed.min = scene.speeds->normalSpeed.max = speed;
    stairs->transform()->SetPosition(Vector3(0.0f, 0.0f, kPieceZ - nearer));
    StartRun();
    StumbleLog stumbles;
    scene.character->OnStumble.Add(&stumbles, &StumbleLog::Heard);
    // Read after the stairs have been moved, as the markers move with them.
    const float downStart = down->start->position().z, downEnd = down->end->position().z;
    const float upEnd = up->end->position().z;
    float worst = 0.0f;
    bool wentDown = false, overDown = false, overUp = false;
    ASSERT_TRUE(RunUntil([&] {
        // A lane change under way over each top.
        if (!overDown && Z() > downStart - 8.0f) {
            overDown = true;
            scene.game->characterState->HandleSwipe(SwipeDir::Right);
        }
        if (!overUp && Z() > upEnd - 8.0f) {
            overUp = true;
            scene.game->characterState->HandleSwipe(SwipeDir::Left);
        }
        if (scene.running->inStair && scene.running->tunnel == down) {
            wentDown = true;
            if (Z() > downStart + 5.0f && Z() < downEnd - 5.0f)
                worst = std::max(worst, std::fabs(Y() - scene.running->GetStairYAtZ()));
        }
        return Z() > upEnd + 40.0f;
    }));
    // Shows that the height check had its chance; worst would also stay 0 if the zone had never
    // been entered.
    EXPECT_TRUE(wentDown);
    EXPECT_EQ(stumbles.names, "") << "at speed " << speed << ", stairs " << nearer << " nearer";
    EXPECT_FALSE(scene.character->IsStumbling());
    EXPECT_LT(worst, 1.0f) << "the runner left the stairs at speed " << speed;
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
    // stumbles lives on this function's stack, so it comes off the event before it goes.
    scene.character->OnStumble.Remove(&stumbles, &StumbleLog::Heard);
}

// The offsets go from 0 to 4.4 in steps of 0.4, the 4.8 being left out: 12 offsets for 5 speeds
// make 60 runs.
INSTANTIATE_TEST_SUITE_P(Speeds, StairSpeedTest,
                         ::testing::Combine(::testing::Values(110.0f, 160.0f, 185.0f, 220.0f, 320.0f),
                                            ::testing::Range(0.0f, 4.8f, 0.4f)));

TEST_F(StairRunTest, LeavingTheDownstairEarlyEndsItsFadeAtTheNextStepAndOthersAreIgnored) {
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return scene.running->inStair; }));
    // A collider not tagged "Player" neither leaves nor enters.
    GameObject* stranger = GameObject::Create("Stranger");
    auto* strangerBox = stranger->AddComponent<BoxCollider>();
    down->OnTriggerExit(strangerBox);
    up->OnTriggerEnter(strangerBox);
    EXPECT_TRUE(down->inTunnel);
    EXPECT_EQ(scene.running->tunnel, down);
    ASSERT_TRUE(RunUntil([&] { return Z() > down->start->position().z + 10.0f; }));
    const float before = Fog();
    // Ten units in, the fade has hardly begun, so the 0.5 found five frames after leaving is a
    // jump to its end and not its normal progress.
    EXPECT_GT(before, 0.9f);
    down->OnTriggerExit(scene.character->characterCollider);
    EXPECT_FALSE(down->inTunnel);
    EXPECT_FALSE(scene.running->inStair);
    Frames(5);
    EXPECT_FLOAT_EQ(Fog(), 0.5f);
}

TEST_F(StairRunTest, AFadeRunningWhenTheRunEndsLeavesTheTopMenusFogAlone) {
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return Z() > down->start->position().z + 30.0f; }));
    // Proves that a fade is under way when the menu takes over; 20 frames later it must not have
    // written its own rate over the menu's 1.
    ASSERT_LT(Fog(), 1.0f);
    scene.game->StartTopMenu();
    Frames(20);
    EXPECT_FLOAT_EQ(Fog(), 1.0f);
}

}  // namespace
