/*
 * Builds coin placers by hand on the runner scene and checks how many coins they lay, where, and
 * when they give them back. Lines, jump arcs and bound-jump arcs are driven through the Activate
 * and Deactivate of the TrackObject beside them; the jetpack trail and the spring-jump rows are
 * managers called directly and emptied with ReleaseCoins. The fixture supplies one pool named
 * "Coin" for them to draw on. Elevated lines also enter the LineManager's register, which is
 * shared between tests and so is reset before each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "character/Character.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/Speed.h"
#include "support/RunnerScene.h"
#include "track/TrackController.h"
#include "track/objects/BoundJumpCoinManager.h"
#include "track/objects/BoundJumpCoins.h"
#include "track/objects/Coin.h"
#include "track/objects/InAirCoinsManager.h"
#include "track/objects/LineManager.h"
#include "track/objects/ObjectJumpCurve.h"
#include "track/objects/ObjectLine.h"
#include "track/objects/PoolManager.h"
#include "track/objects/SpawnObject.h"
#include "track/objects/SpawnPool.h"
#include "track/objects/SpringJumpCoinsManager.h"
#include "track/objects/TrackObject.h"

using namespace engine;

namespace {

class CoinPlacerTest : public testsupport::RunnerSceneTest {
protected:
    // The template and the pool object are made inactive before their components are added. The
    // pool must have its name and prefab by the time it wakes, so its object is switched on last.
    // Resetting the LineManager drops lines registered by an earlier test.
    void SetUp() override {
        RunnerSceneTest::SetUp();
        GameObject::Create("Pools")->AddComponent<PoolManager>();
        GameObject* prefab = GameObject::Create("CoinTemplate");
        prefab->SetActive(false);
        prefab->AddComponent<SpawnObject>();
        prefab->AddComponent<Coin>();
        GameObject* go = GameObject::Create("Coin");
        go->SetActive(false);
        pool = go->AddComponent<SpawnPool>();
        pool->poolName = "Coin";
        pool->objectPrefab = prefab;
        go->SetActive(true);
        LineManager::Instance().Reset();
    }

    // A placer of kind T on an inactive marker at `position`, set up by `setup` before it wakes.
    template <class T, class F>
    T* MakePlacer(const Vector3& position, F setup) {
        // The TrackObject goes on before the placer, and the position is set before the object
        // wakes, so the placer finds both in place.
        GameObject* go = GameObject::Create("marker");
        go->SetActive(false);
        go->transform()->SetPosition(position);
        go->AddComponent<TrackObject>();
        T* placer = go->AddComponent<T>();
        setup(*placer);
        go->SetActive(true);
        return placer;
    }

    // Reads canPickup rather than the object's active flag: a hidden or collected coin is still
    // held by its placer.
    static bool Shown(SpawnObject* coin) { return coin->GetComponent<Coin>()->canPickup; }

    SpawnPool* pool = nullptr;
};

TEST_F(CoinPlacerTest, ALineLaysACoinEverySpacingShortOfItsLength) {
    // With a spacing of 15, coins lie at 0, 15, 30 and so on while the offset is below the length.
    // Length 100 takes offsets 0 to 90, seven coins; length 90 stops at 75, six coins, because an
    // offset equal to the length is left out. Length 15 keeps only the coin at 0, and length 0
    // lays none.
    const struct {
        float length;
        size_t coins;
    } cases[] = {{100.0f, 7}, {90.0f, 6}, {15.0f, 1}, {0.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        auto* line =
            MakePlacer<ObjectLine>(Vector3(20.0f, 0.0f, 500.0f), [&](ObjectLine& l) { l.length = c.length; });
        line->GetComponent<TrackObject>()->Activate();
        ASSERT_EQ(line->activeobjs.size(), c.coins);
        for (size_t i = 0; i < c.coins; ++i) {
            EXPECT_EQ(line->activeobjs[i]->transform()->position(), Vector3(20.0f, 0.0f, 500.0f + 15.0f * i));
            EXPECT_TRUE(Shown(line->activeobjs[i]));
        }
        line->GetComponent<TrackObject>()->Deactivate();
        EXPECT_TRUE(line->activeobjs.empty());
    }
}

TEST_F(CoinPlacerTest, CollectedCoinsStayHiddenUntilTheLineGivesThemBack) {
    // The default length and spacing give seven coins, the number both counts below rely on.
    auto* line = MakePlacer<ObjectLine>(Vector3(0.0f, 0.0f, 100.0f), [](ObjectLine&) {});
    line->GetComponent<TrackObject>()->Activate();
    SpawnObject* taken = line->activeobjs[2];
    taken->GetComponent<Coin>()->NotifyPickup(nullptr);
    EXPECT_EQ(line->activeobjs.size(), 7u);
    EXPECT_FALSE(Shown(taken));
    // Counted after the pickup, so the rise of seven shows that the collected coin was still out
    // and came back with the other six.
    const size_t idle = pool->deactiveObject.size();
    line->GetComponent<TrackObject>()->Deactivate();
    EXPECT_EQ(pool->deactiveObject.size(), idle + 7);
    // A coin given back is parked far below the track, at y -2000.
    EXPECT_EQ(taken->transform()->position().y, -2000.0f);
}

TEST_F(CoinPlacerTest, AnElevatedLineShowsItsCoinsOnlyToAHighRunnerOrAJump) {
    // The line is 150 up and the runner is on the ground, so its coins are laid but hidden and the
    // line is registered for a later toggle.
    auto* low = MakePlacer<ObjectLine>(Vector3(0.0f, 150.0f, 100.0f), [](ObjectLine&) {});
    low->GetComponent<TrackObject>()->Activate();  // the runner is on the ground
    EXPECT_FALSE(Shown(low->activeobjs[0]));
    ASSERT_EQ(LineManager::Instance().topLevelPlaced.size(), 1u);
    LineManager::Instance().ToggleLines(true);  // a spring or bound jump starts
    EXPECT_TRUE(Shown(low->activeobjs[0]));

    // The runner is moved to 200, above the line's 150, before Activate, since that call is where
    // the height counts.
    scene.character->transform()->SetPosition(Vector3(0.0f, 200.0f, 0.0f));
    auto* high = MakePlacer<ObjectLine>(Vector3(0.0f, 150.0f, 300.0f), [](ObjectLine&) {});
    high->GetComponent<TrackObject>()->Activate();
    EXPECT_TRUE(Shown(high->activeobjs[0]));

    LineManager::Instance().ClearTopLevelLines();  // the jetpack starts
    EXPECT_TRUE(low->activeobjs.empty());
    EXPECT_TRUE(high->activeobjs.empty());
    EXPECT_TRUE(LineManager::Instance().topLevelPlaced.empty());
}

TEST_F(CoinPlacerTest, AnElevatedLineDestroyedWhilePlacedLeavesTheRegister) {
    // A track piece unloaded with its line still up: the next jump must not reach the line.
    auto* line = MakePlacer<ObjectLine>(Vector3(0.0f, 150.0f, 100.0f), [](ObjectLine&) {});
    line->GetComponent<TrackObject>()->Activate();
    ASSERT_EQ(LineManager::Instance().topLevelPlaced.size(), 1u);
    // Destroys at once rather than at the end of the frame, so the register can be checked on the
    // next line.
    Object::DestroyImmediate(line->gameObject());
    EXPECT_TRUE(LineManager::Instance().topLevelPlaced.empty());
    // Has no check after it: the test passes if the call gets by without touching the destroyed
    // line.
    LineManager::Instance().ToggleLines(true);
}

TEST_F(CoinPlacerTest, AJumpArcFollowsTheRunnersJumpAndStretchesWithTheSpeed) {
    // The arc's length depends on the level speed, which the run must supply.
    StartRun();
    const float speed = scene.game->CurrentLevelSpeed();
    ASSERT_GT(speed, 0.0f);
    auto* arc = MakePlacer<ObjectJumpCurve>(Vector3(0.0f, 0.0f, 1000.0f),
                                            [](ObjectJumpCurve& a) { a.coinSpacing = 20.0f; });
    arc->GetComponent<TrackObject>()->Activate();
    const float length = scene.character->JumpLength(speed, scene.character->jumpHeightNormal);
    // A partial step still gets a coin: a jump of 90 units at spacing 20 is 4.5 steps, so five
    // coins.
    const size_t n = static_cast<size_t>(std::ceil(length / 20.0f));
    ASSERT_EQ(arc->objs.size(), n);
    // Ratio 0.5 is the middle of the jump: full jump height, half the length past the marker.
    const Vector3 peak = arc->CalcJumpCurve(0.5f, speed);
    EXPECT_NEAR(peak.y, scene.character->jumpHeightNormal, 1e-3f);
    EXPECT_NEAR(peak.z, 1000.0f + length / 2.0f, 1e-3f);

    // Raising the event moves the coins already laid. The first stays at the marker and the last
    // goes to the new landing point, back at ground height.
    scene.speed->OnSpeedChanged.Invoke(speed * 2.0f);
    const float longer = scene.character->JumpLength(speed * 2.0f, scene.character->jumpHeightNormal);
    EXPECT_NEAR(arc->objs.front()->transform()->position().z, 1000.0f, 1e-3f);
    EXPECT_NEAR(arc->objs.back()->transform()->position().z, 1000.0f + longer, 1e-2f);
    EXPECT_NEAR(arc->objs.back()->transform()->position().y, 0.0f, 1e-3f);

    // Drops earlier messages so that only the second Activate can satisfy the search below, which
    // matches the start of the text.
    Debug::ClearCaptured();
    arc->GetComponent<TrackObject>()->Activate();  // twice: logged, and a second set is laid
    bool logged = false;
    for (const LogEntry& e : Debug::Captured())
        logged = logged || e.text.rfind("CoinJumpCurve has been activate twice. ", 0) == 0;
    EXPECT_TRUE(logged);
    EXPECT_EQ(arc->objs.size(), 2 * n);
    arc->GetComponent<TrackObject>()->Deactivate();
    EXPECT_TRUE(arc->objs.empty());
    // Two activations less one deactivation leave 1, although that single Deactivate gave back
    // both sets of coins.
    EXPECT_EQ(arc->activation, 1);
}

TEST_F(CoinPlacerTest, ABoundJumpArcLeavesItsPickupRowFree) {
    GameObject::Create("BoundJumps")->AddComponent<BoundJumpCoinManager>();
    // A free row of -1 leaves no gap and gives eight coins; row 5 is skipped and gives seven. The
    // first coin is the same in both cases.
    for (int freeRow : {-1, 5}) {
        SCOPED_TRACE(freeRow);
        auto* arc = MakePlacer<BoundJumpCoins>(Vector3(0.0f, 0.0f, 100.0f),
                                               [&](BoundJumpCoins& b) { b.randomPickupPosition = freeRow; });
        arc->GetComponent<TrackObject>()->Activate();
        EXPECT_EQ(arc->activeobjs.size(), freeRow < 0 ? 8u : 7u);
        // The first coin sits at 3/18 of the arc: z is 400 / 6, about 66.7, and y is 4 * 1/6 * 5/6
        // * 70 - 5, about 33.9. Both are local to the marker.
        const float t = 3.0f / 18.0f;
        EXPECT_NEAR(arc->activeobjs[0]->transform()->localPosition().z, t * 400.0f, 1e-3f);
        EXPECT_NEAR(arc->activeobjs[0]->transform()->localPosition().y, 4.0f * t * (1.0f - t) * 70.0f - 5.0f,
                    1e-3f);
        arc->GetComponent<TrackObject>()->Deactivate();
        EXPECT_TRUE(arc->activeobjs.empty());
    }
    EXPECT_TRUE(BoundJumpCoinManager::Instance()->topLevelPlaced.empty());
}

TEST_F(CoinPlacerTest, TheJetpackTrailLaysOneCoinAFrameAndNoneForAnEmptyFlight) {
    auto* trail = GameObject::Create("InAir")->AddComponent<InAirCoinsManager>();
    Frames(1);
    // A flight of length 0 must leave the curve without keys as well as lay no coins, even after
    // more frames.
    trail->Spawn(1000.0f, 0.0f, 90.0f);
    Frames(3);
    EXPECT_TRUE(trail->objs.empty());
    EXPECT_EQ(trail->curve.length(), 0);

    trail->Spawn(1000.0f, 300.0f, 90.0f);  // ten coins, 30 apart
    EXPECT_EQ(trail->objs.size(), 1u);     // the first at once
    // One coin came with Spawn and four frames add four, making five. The ten frames after that
    // could add ten more, but the trail stops at its ten.
    Frames(4);
    EXPECT_EQ(trail->objs.size(), 5u);
    Frames(10);
    ASSERT_EQ(trail->objs.size(), 10u);
    for (SpawnObject* coin : trail->objs)
        EXPECT_NEAR(coin->transform()->position().y, 90.0f, 1e-3f);
    trail->ReleaseCoins();
    EXPECT_TRUE(trail->objs.empty());
}

TEST_F(CoinPlacerTest, ASpringJumpRowPutsACoinInEachLane) {
    auto* rows = GameObject::Create("SpringJump")->AddComponent<SpringJumpCoinsManager>();
    Frames(1);
    rows->placeRow(500.0f, 60.0f);
    ASSERT_EQ(rows->objs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // The lanes are 20 apart, so i = 0, 1, 2 asks the track for offsets 0, 20 and 40, and objs
        // must follow that order.
        const Vector3 lane = scene.track->GetPosition(20.0f * static_cast<float>(i), 500.0f);
        EXPECT_EQ(rows->objs[i]->transform()->position(), lane + Vector3(0.0f, 60.0f, 0.0f));
        EXPECT_TRUE(Shown(rows->objs[i]));
    }
    rows->ReleaseCoins();
    EXPECT_TRUE(rows->objs.empty());
}

}  // namespace
