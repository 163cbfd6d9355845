/*
 * Gives the runner hand-built boxes and checks whether each one causes a stumble, a crash, a push
 * or nothing. A box is passed straight to the runner's collision handler, so the outcome does not
 * depend on physics finding the contact, and its tag or name decides how it is treated. Each test
 * begins one second into a run. Stumbles and crashes are counted through the runner's events,
 * which a test must subscribe to with Watch before the first hit it wants counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/Die.h"
#include "character/Helmet.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/SaveMeManager.h"
#include "run/SaveMePopup.h"
#include "support/RunnerScene.h"
#include "track/Upgrades.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

namespace {

struct RunnerCollisionTest : testsupport::RunnerSceneTest {
    Character* runner = nullptr;

    void SetUp() override {
        RunnerSceneTest::SetUp();
        runner = scene.character;
        Upgrades::upgrades.clear();
        Upgrades::upgrades[static_cast<int>(PropType::helmet)].durations = {20.0f};
        StartRun();
        // A second of running, so the tests begin with the run under way.
        Frames(60);
    }

    void TearDown() override {
        Upgrades::upgrades.clear();
        RunnerSceneTest::TearDown();
    }

    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // A box ahead of the runner whose bottom is `bottom` above the ground; met once, then switched off.
    void Meet(const std::string& name, const std::string& tag, bool trigger, float bottom = 0.0f,
              float height = 10.0f) {
        // Both name and tag are parameters because some obstacles, such as the hydrant and the
        // speed strip, are met untagged and told apart by name.
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        go->SetLayer(LayerMask::NameToLayer("Hit"));
        const Vector3 p = runner->transform()->position();
        // The box is 20 deep and centered 11 ahead, so its near face is 1 unit in front of the
        // runner. Its height is centered as well: a bottom of -8 and a height of 10 span -8 to 2.
        go->transform()->SetPosition(Vector3(p.x, bottom + height / 2.0f, p.z + 11.0f));
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(Vector3(20.0f, height, 20.0f));
        box->SetIsTrigger(trigger);
        runner->OnCharacterColliderEnter(box);
        // Without this the box would stay in the lane and the running frames that follow could hit
        // it again.
        box->SetEnabled(false);
    }

    struct Counts {
        int stumbles = 0, crashes = 0;
    };
    // Sets the counters to zero and subscribes. The returned value is a copy taken before any hit,
    // so tests read the member instead.
    Counts Watch() {
        counts = {};
        runner->OnStumble.Add(
            this, [this](BasePlayer::StumbleType, BasePlayer::StumbleHorizontalHit,
                         BasePlayer::StumbleVerticalHit, const std::string&) { ++counts.stumbles; });
        runner->OnCriticalHit.Add(&counts, [this](BasePlayer::CriticalHitType) { ++counts.crashes; });
        return counts;
    }
    Counts counts;
};

TEST_F(RunnerCollisionTest, AHeadOnHitLowOnTheRunnerIsAHopAndAStumble) {
    Watch();
    Meet("curb", "HitBarrier", false, -8.0f, 10.0f);  // reaches 2 up the 8-tall runner
    EXPECT_EQ(counts.stumbles, 1);
    EXPECT_EQ(counts.crashes, 0);
    // A jump of height h needs a speed of sqrt(2 * gravity * h), so 16 times the gravity is a hop
    // of 8 units, the runner's own height.
    EXPECT_NEAR(runner->verticalSpeed, std::sqrt(16.0f * runner->gravity), 1e-3f);
    // With its bottom at 0 this box faces the whole runner, so the same tag now means a crash.
    Meet("Barrier", "HitBarrier", false);
    EXPECT_EQ(counts.crashes, 1);
}

TEST_F(RunnerCollisionTest, ABoundWallPushesTheRunnerBackAndBlocksSwipes) {
    Meet("wall", "HitLeftBoundSide", false);
    EXPECT_TRUE(runner->forceToOneway);
    // A wall on the left pushes to the right: from the middle lane, 1, the runner ends in lane 2.
    EXPECT_EQ(runner->trackMovement, 1);
    Seconds(0.25f);
    EXPECT_EQ(runner->trackIndex, 2);
}

TEST_F(RunnerCollisionTest, SwipesInsideAOneWayCorridor) {
    GameObject* go = GameObject::Create("corridor");
    go->SetTag("OneWay");
    go->transform()->SetPosition(Vector3(0.0f, 5.0f, 0.0f));  // the middle lane's corridor
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    runner->OnCharacterColliderEnter(box);
    box->SetEnabled(false);
    ASSERT_EQ(runner->onewayId, 1);
    Watch();
    // Corridor and runner are both in lane 1, so a swipe to the side is dropped without a penalty.
    runner->ChangeTrack(1, 0.2f, false);
    Seconds(0.3f);
    EXPECT_EQ(runner->trackIndex, 1);
    EXPECT_EQ(counts.stumbles, 0);
    // With the target at 0, the same swipe would lead into the corridor's lane. It is refused with
    // a stumble, and the target stays at 0.
    runner->trackIndexTarget = 0;  // as if it had entered from the left lane
    runner->ChangeTrack(1, 0.2f, false);
    Frames(1);
    EXPECT_EQ(counts.stumbles, 1);
    EXPECT_EQ(runner->trackIndexTarget, 0);
}

TEST_F(RunnerCollisionTest, AFireHydrantIsHarmlessUnderTheHelmet) {
    Watch();
    scene.game->Attachment()->Add(scene.helmet);
    Frames(2);
    Meet("FireHydrant", "Untagged", true);
    EXPECT_EQ(counts.crashes, 0);
    Helmet::AllowAgain();
    // Takes the helmet off, so the second hydrant meets an unprotected runner and shows that the
    // helmet made the difference.
    scene.helmet->SetStop(2);
    Seconds(1.0f);
    Meet("FireHydrant", "Untagged", true);
    EXPECT_EQ(counts.crashes, 1);
}

TEST_F(RunnerCollisionTest, ARunnerBelowTheWorldIsHeldAtItsFloor) {
    const Vector3 p = runner->transform()->position();
    // Well under the floor at -200, and a single frame has to be enough to bring the runner back.
    runner->transform()->SetPosition(Vector3(p.x, -300.0f, p.z));
    Frames(1);
    EXPECT_GE(runner->transform()->position().y, -200.0f);
}

TEST_F(RunnerCollisionTest, AKickedObstacleFliesOnceAndComesBack) {
    GameObject* go = GameObject::Create("crate");
    go->SetLayer(LayerMask::NameToLayer("Hit"));
    go->transform()->SetPosition(Vector3(-5.0f, 0.0f, 300.0f));
    auto* box = go->AddComponent<BoxCollider>();
    // The box is disabled, so nothing but the direct calls below can kick it.
    box->SetEnabled(false);
    scene.helmet->TriggerHit(box);
    EXPECT_EQ(scene.helmet->HitCollider, box);
    Frames(2);
    EXPECT_GT(go->transform()->localPosition().y, 0.0f);
    scene.helmet->TriggerHit(box);  // already flying
    // A second kick in flight must not add another entry, or the crate would be moved by two
    // flights at once.
    EXPECT_EQ(scene.helmet->FlyObjects.size(), 1u);
    Seconds(1.7f);
    // The position is compared exactly: the crate has to be put back where it stood, not just near
    // it.
    EXPECT_EQ(go->transform()->localPosition(), Vector3(-5.0f, 0.0f, 300.0f));
    EXPECT_TRUE(scene.helmet->FlyObjects.empty());
}

TEST_F(RunnerCollisionTest, AFallIntoWaterLeavesTheRunnerWhereItIs) {
    const float y = runner->transform()->position().y;
    Meet("water", "FallIntoWater", true);
    ASSERT_EQ(scene.game->GetCharacterState(), scene.die);
    EXPECT_EQ(scene.endless->hitType, BasePlayer::CriticalHitType::FallIntoWater);
    Seconds(1.0f);
    // A second in the die state must not let the runner sink or rise.
    EXPECT_NEAR(runner->transform()->position().y, y, 1e-3f);
}

TEST_F(RunnerCollisionTest, TheOffersClockRunningOutDeclinesIt) {
    Meet("Barrier", "HitBarrier", false);
    // Waits at most two seconds for the offer and stops on the frame it appears, so its clock is
    // measured from the start.
    for (int i = 0; i < 120 && scene.ui->GetCurrentPopupName() != "SaveMePopup"; ++i)
        Frames(1);
    ASSERT_EQ(scene.ui->GetCurrentPopupName(), "SaveMePopup");
    Seconds(5.0f);
    // Still open after 5.0 s and declined by 5.3 s, which places the end of the clock between the
    // two.
    EXPECT_FALSE(scene.die->skipRevive);
    Seconds(0.3f);
    EXPECT_TRUE(scene.die->skipRevive);
    // The offer is gone (the game over's own new-best popup may follow it).
    EXPECT_FALSE(scene.ui->IsPopupAlreadyQueued("SaveMePopup"));
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
}

TEST_F(RunnerCollisionTest, InARaceStripsChangeTheSpeedAndStumblesDoNothing) {
    // False selects the race instead of the endless run.
    scene.game->SetGameManager(false);
    Watch();
    int speedups = 0;
    runner->OnSpeedUpStart.Add(this, [&] { ++speedups; });
    Meet("speedup", "Untagged", true);
    EXPECT_EQ(speedups, 1);
    // Called directly, so it is the stumble handler itself that has to ignore the hit in a race,
    // leaving both the event and the flag untouched.
    runner->HandleStumble(BasePlayer::StumbleType::Normal, BasePlayer::StumbleHorizontalHit::Center,
                          BasePlayer::StumbleVerticalHit::Middle, "barrier");
    EXPECT_EQ(counts.stumbles, 0);
    EXPECT_FALSE(runner->isStumbling);
    Meet("Barrier", "HitBarrier", false);  // a solid hit in a race is a halo, not a crash
    EXPECT_EQ(counts.crashes, 0);
    EXPECT_TRUE(runner->ishaloing);
}

}  // namespace
