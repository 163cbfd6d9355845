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
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"
#include "run/Game.h"
#include "run/GameStats.h"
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

constexpr float kDt = 1.0f / 60.0f;

class PowerUpStateTest : public testsupport::RunnerSceneTest {
protected:
    void SetUp() override {
        RunnerSceneTest::SetUp();
        // A flat band, so that distances follow from one speed.
        scene.speeds->normalSpeed = {150.0f, 150.0f, 100.0f};
        runner = scene.character;
        game = scene.game;
        saved = Upgrades::upgrades;
        Upgrades::upgrades[static_cast<int>(PropType::helmet)].durations = {20.0f};
        Helmets::helmData.clear();
    }
    void TearDown() override {
        Upgrades::upgrades = saved;
        Helmets::helmData.clear();
        Cultivate::DataBase::Instance().level = 1.0f;
        RunnerSceneTest::TearDown();
    }
    void Swipe(Vector2 from, Vector2 to) {
        Input::QueueTouch(0, TouchPhase::Began, from);
        Frames(1);
        Input::QueueTouch(0, TouchPhase::Ended, to);
        Frames(1);
    }
    void SwipeRight() { Swipe({100, 100}, {300, 100}); }
    template <class F>
    int FramesUntil(F done, int limit = 1200) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1, kDt);
            if (done()) return i;
        }
        return -1;
    }
    bool Running() const { return game->characterState == static_cast<CharacterState*>(game->running); }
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
    const int frames = FramesUntil([&] {
        peak = std::max(peak, runner->transform()->position().y);
        return Running();
    });
    EXPECT_NEAR(frames * kDt, game->flypack->flyAheadDuration, 3 * kDt);
    EXPECT_NEAR(peak, game->flypack->flyHeight, 2.0f);
    EXPECT_TRUE(Collisions());
    EXPECT_TRUE(runner->characterCollider->enabled());
    EXPECT_FALSE(game->flypack->isActive);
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
    AnimationCurve flat{{0.0f, 0.0f}, {1.0f, 0.0f}};
    const Case cases[] = {
        {"flypack", [&] { game->StartFlypack(); }, [&] { return game->flypack->isActive; }},
        {"spring", [&] { game->StartSpringJump(false); }, [&] { return game->springJump->isActive; }},
        {"bound", [&] { game->StartBoundJump(40.0f, 800.0f, 800.0f, runner->transform()->position()); },
         [&] { return game->boundJump->isActive; }},
        {"swing", [&] { game->StartSwing(50.0f, 350.0f, &flat, clip, 180.0f, &flat, nullptr); },
         [&] { return game->swing->isActive; }},
    };
    for (const Case& c : cases) {
        for (bool topMenu : {false, true}) {
            if (topMenu) StartRun();
            if (!game->Attachment()->IsActive(scene.helmet)) {
                game->Attachment()->Add(scene.helmet);
                Frames(2);
            }
            c.start();
            Frames(3);
            ASSERT_TRUE(c.active()) << c.name;
            EXPECT_TRUE(scene.helmet->isPause()) << c.name;
            if (topMenu)
                game->StartTopMenu();
            else
                game->ChangeState(game->running);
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
    const float v = game->CurrentSpeed();
    game->StartSpringJump(false);
    const int frames = FramesUntil([&] { return Running(); });
    EXPECT_NEAR(runner->z - z0, game->springJump->jumpDistance, v * kDt * 2);
    EXPECT_NEAR(frames * kDt, game->springJump->jumpDistance / v, 3 * kDt);
    EXPECT_TRUE(game->running->transitionFromPogostick);
    EXPECT_TRUE(Collisions());

    game->StartSpringJump(false);
    Frames(20);
    ASSERT_TRUE(game->IsInSpringJumpMode());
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
    ASSERT_GT(x, 0.5f);
    ASSERT_LT(x, 19.5f);
    game->PickupBound(40.0f, 300.0f, 300.0f, Vector3(20.0f, 0.0f, runner->z));
    EXPECT_NEAR(game->boundJump->startPosition.x, x, 1e-4f);
    int stops = 0;
    game->boundJump->OnStop.Add(this, [&] { ++stops; });
    const int frames = FramesUntil([&] { return Running(); });
    EXPECT_GT(frames, 0);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(runner->isFalling);
    // The arc was flown whole: the landing speed is min(fall limit, 0) - 1.
    EXPECT_FLOAT_EQ(runner->verticalSpeed, std::min(runner->verticalFallSpeedLimit, 0.0f) - 1.0f);
    game->boundJump->OnStop.Remove(this);
}

TEST_F(PowerUpStateTest, ASwingIgnoresSidewaysSwipesWhileHeldCoversItsDistanceAndDrops) {
    StartRun();
    GameObject* rope = GameObject::Create("Sling");
    rope->transform()->SetPosition(Vector3(0.0f, 60.0f, runner->z));
    AnimationCurve arc{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    AnimationCurve faster{{0.0f, 0.0f}, {1.0f, 2.0f}};
    const float z0 = runner->z;
    game->StartSwing(50.0f, 350.0f, &arc, std::make_shared<AnimationClip>("swing", 1.0f), 180.0f, &faster,
                     rope->transform());
    SwipeRight();
    EXPECT_EQ(runner->trackIndexTarget, 1);  // held by the sling
    FramesUntil([&] { return game->swing->ctl; });
    EXPECT_GT(runner->z - z0, 50.0f);
    SwipeRight();
    EXPECT_EQ(runner->trackIndexTarget, 2);
    EXPECT_EQ(game->swing->endZ, z0 + 350.0f);
    float last = runner->z;
    FramesUntil([&] {
        if (Running()) return true;
        last = runner->z;
        return false;
    });
    EXPECT_FLOAT_EQ(last, z0 + 350.0f);
    EXPECT_TRUE(runner->isFalling);
    EXPECT_TRUE(Collisions());
}

TEST_F(PowerUpStateTest, ASpeedUpRefusesASpeedHelmetHoldsTheRunnerAboveTheTrackAndStandsItUp) {
    StartRun();
    Helmet::isActive = true;
    scene.helmet->IsSpeedHelm = true;
    EXPECT_FALSE(game->StartSpeedUp());
    EXPECT_TRUE(Running());
    scene.helmet->IsSpeedHelm = false;
    Helmet::isActive = false;

    runner->characterCollider->SetDirection(2);
    ASSERT_TRUE(game->StartSpeedUp());
    const float trackY = scene.track->GetPosition(runner->x, runner->z).y;
    FramesUntil([&] {
        if (!Running())
            EXPECT_NEAR(runner->transform()->position().y,
                        scene.track->GetPosition(runner->x, runner->z).y + 0.68f, 1e-3f);
        return Running();
    });
    EXPECT_NEAR(trackY, 0.0f, 1e-3f);
    EXPECT_EQ(runner->characterCollider->direction(), 1);

    // Replaced before its end (a crash and a revive), the capsule stands up all the same.
    ASSERT_TRUE(game->StartSpeedUp());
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
    GameObject* pool = GameObject::Create("ScorePool");
    GameObject* popup = GameObject::Create("ScorePopup");
    GameObject::Create("Label", popup->transform())->AddComponent<ui::Text>();
    popup->AddComponent<Animation>()->AddClip(std::make_shared<AnimationClip>("UIani11", 0.5f), "UIani11");
    popup->SetActive(false);
    auto* scores = pool->AddComponent<ElephantScorePool>();
    scores->elephantScoreObj = popup;
    Cultivate::DataBase::Instance().level = 25.0f;

    game->StartElephantRun();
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
    GameObject* ground = GameObject::Create("Street");
    ground->SetLayer(layers.Hit);
    ground->SetTag("Ground");
    ground->AddComponent<BoxCollider>();
    const int score = GameStats::Instance().score();
    volume->OnTriggerEnter(barrier->GetComponent<BoxCollider>());
    volume->OnTriggerEnter(barrier->GetComponent<BoxCollider>());  // once per flight
    volume->OnTriggerEnter(ground->GetComponent<BoxCollider>());
    EXPECT_NE(barrier->GetComponent<HitByElephant>(), nullptr);
    EXPECT_EQ(ground->GetComponent<HitByElephant>(), nullptr);
    EXPECT_EQ(GameStats::Instance().score() - score, 300);
    GameObject* shown = scores->poolObjs.empty() ? nullptr : scores->poolObjs[0];
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponentInChildren<ui::Text>(true)->text(), "+ 300");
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
    const auto mountThenEnd = [&](const std::function<void()>& end) {
        StartRun();
        Helmet::isActive = true;
        game->Attachment()->Add(scene.helmet);
        Frames(2);
        scene.elephant->eleGameObject = GameObject::Create("ElephantModel");
        game->StartElephantRun();
        Frames(1);  // inside the 0.15 s before the model shows
        end();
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
    out->Start = true;
    game->ChangeState(out);
    Frames(2);
    EXPECT_FALSE(scene.helmet->isAllowed);
    EXPECT_TRUE(GameStats::Instance().notCoinForHelmet);
    const float z = runner->z;
    Frames(10);
    EXPECT_GT(runner->z, z);  // it runs by itself
    out->IsActive = false;
    Frames(2);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(scene.helmet->isAllowed);
    EXPECT_FALSE(GameStats::Instance().notCoinForHelmet);
    Helmet::isActive = false;
    game->Attachment()->Add(scene.helmet);
    Frames(2);
    EXPECT_TRUE(Helmet::IsActive());
}

// A template of pickups named as given, each a track object of its own.
GameObject* PickupSet(const std::vector<std::string>& names) {
    GameObject* set = GameObject::Create("Set");
    for (const std::string& name : names) {
        GameObject* child = GameObject::Create(name, set->transform());
        child->AddComponent<TrackObject>();
        if (name == "flypack pickup")
            child->AddComponent<FlypackPickup>();
        else
            child->AddComponent<CoinMagnetPickup>();
    }
    set->SetActive(false);
    return set;
}

TEST_F(PowerUpStateTest, HeadStartGroupsOfferDifferentSlotsAndSmallGroupsRepeatOne) {
    StartRun();
    Flypack* flypack = game->flypack;
    flypack->headStart = true;
    flypack->TurboHeadstartPickupPrefab = PickupSet({"magnetBooster"});
    // One pickup a group: every group shows it (a draw of three different slots never ends).
    flypack->PlacePickups(500.0f);
    for (const auto& group : flypack->pickupLists) {
        ASSERT_EQ(group.size(), 1u);
        EXPECT_TRUE(group[0]->canPickup);
    }
    EXPECT_NEAR(flypack->TurboHeadstartPickups[2]->transform()->position().x, 20.0f, 1e-4f);
    EXPECT_NEAR(flypack->TurboHeadstartPickups[0]->transform()->position().z, 470.0f, 1e-4f);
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
    const float firstEnd = runner->z + spring->jumpDistance;
    Swipe({100, 300}, {100, 100});  // cut short
    ASSERT_TRUE(Running());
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
