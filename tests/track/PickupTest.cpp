/*
 * Checks what taking a pickup does to the run's statistics, to the pickup's own state, and to its
 * look and sound. MakeCoin builds a coin by hand, so a test needs no pool or track. The coin tests
 * follow one order: Activate on the pooled object arms the coin, NotifyPickup takes it, and the
 * result is read from GameStats, canPickup or the child objects. GameStats, GameDataInfo and
 * Helmet::isActive are shared state, so a value set in one test can reach the next unless it is
 * put back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "character/Character.h"
#include "character/Helmet.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "shop/Helmets.h"
#include "support/EngineTest.h"
#include "track/objects/Coin.h"
#include "track/objects/ElephantScorePool.h"
#include "track/objects/GemPickup.h"
#include "track/objects/JigsawPickup.h"
#include "track/objects/JigsawPickupManager.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRotate.h"
#include "track/objects/SpawnObject.h"
#include "track/objects/TrackObject.h"

using namespace engine;

namespace {

class PickupTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The statistics are one shared object. Several tests compare plain totals, such as
        // coins() being 1, so counts left by an earlier test would break them.
        GameStats::Instance().Reset();
        GameStats::Instance().SetCoins(0);
    }
    void TearDown() override {
        // These three outlive the test that sets them. Left on, they would raise the worth of
        // coins in a later test that expects a plain coin to add 1.
        Helmet::isActive = false;
        GameDataInfo::Instance().SetDoubleCoins(false);
        GameDataInfo::Instance().SetHasSubscribed(false);
        EngineTest::TearDown();
    }

    // A pooled coin as the pool makes it: the pooled object, the coin and its drawing child.
    Coin* MakeCoin(float y = 0.0f) {
        GameObject* go = GameObject::Create("coin");
        go->transform()->SetPosition(Vector3(0.0f, y, 0.0f));
        go->AddComponent<SpawnObject>();
        GameObject* model = GameObject::Create("model");
        model->transform()->SetParent(go->transform());
        Coin* coin = go->AddComponent<Coin>();
        // The child is linked after AddComponent has returned, so whatever the coin does while it
        // is being added runs without a meshRenderer. The look is set later, by Activate.
        coin->meshRenderer = model;
        return coin;
    }
};

TEST_F(PickupTest, ACoinIsWorthOneTwoFourOrEightByDoublingSubscriptionAndHelmet) {
    // The two helmets differ in this addition alone. With both doublings on, a coin is worth 4: an
    // addition of 50 leaves it at 4, an addition of 100 brings it to 8.
    Helmets::helmData[Helmets::HelmType::normal].additionForCoin = 50;
    Helmets::helmData[Helmets::HelmType::monster].additionForCoin = 100;
    struct Case {
        const char* name;
        bool doubleCoins, subscribed, helmet, paused;
        Helmets::HelmType helm;
        int value;
    } cases[] = {
        {"plain", false, false, false, false, Helmets::HelmType::normal, 1},
        {"double coins", true, false, false, false, Helmets::HelmType::normal, 2},
        {"subscriber", false, true, false, false, Helmets::HelmType::normal, 2},
        {"double coins, subscriber", true, true, false, false, Helmets::HelmType::normal, 4},
        {"helmet addition 50", true, true, true, false, Helmets::HelmType::normal, 4},
        {"helmet addition 100", true, true, true, false, Helmets::HelmType::monster, 8},
        {"paused helmet", true, true, true, true, Helmets::HelmType::monster, 4},
    };
    // One helmet serves all the cases, so its pause flag and Helmet::isActive are written anew for
    // each case and nothing carries over from the one before.
    Helmet* helmet = GameObject::Create("Helmet")->AddComponent<Helmet>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataInfo& profile = GameDataInfo::Instance();
        profile.SetDoubleCoins(c.doubleCoins);
        profile.SetHasSubscribed(c.subscribed);
        profile.SetCurrentHelmet(c.helm);
        Helmet::isActive = c.helmet;
        helmet->SetIsPause(c.paused);
        Coin* coin = MakeCoin();
        coin->GetComponent<SpawnObject>()->Activate();
        // The total keeps growing through the loop, so a case is judged by the difference: after
        // the first three cases it stands at 1 + 2 + 2 = 5, and the fourth must bring it to 9.
        const int before = GameStats::Instance().coins();
        coin->NotifyPickup(nullptr);
        EXPECT_EQ(GameStats::Instance().coins() - before, c.value);
    }
}

TEST_F(PickupTest, ACoinCountsOncePerActivationAndTheThiefTakesItWithoutCounting) {
    Coin* coin = MakeCoin();
    auto* pooled = coin->GetComponent<SpawnObject>();
    EXPECT_FALSE(coin->canPickup);
    coin->NotifyPickup(nullptr);  // not yet placed
    EXPECT_EQ(GameStats::Instance().coins(), 0);

    pooled->Activate();
    EXPECT_TRUE(coin->meshRenderer->activeSelf());
    // The first call clears canPickup and hides the model, so the second finds nothing to take and
    // the total stays at 1.
    coin->NotifyPickup(nullptr);
    coin->NotifyPickup(nullptr);
    EXPECT_EQ(GameStats::Instance().coins(), 1);
    EXPECT_FALSE(coin->meshRenderer->activeSelf());

    pooled->Activate();  // placed again
    // The thief uses up the activation without touching the count. The runner's call after it must
    // therefore leave the total at 1, although the coin was armed again.
    coin->NotifyThiefPickup(nullptr);
    coin->NotifyPickup(nullptr);
    EXPECT_EQ(GameStats::Instance().coins(), 1);
    EXPECT_FALSE(coin->canPickup);

    auto* gem = GameObject::Create("gem")->AddComponent<GemPickup>();
    // The gem has no SpawnObject to activate it, so the test arms it directly.
    gem->OnActivate();
    gem->NotifyPickup(nullptr);
    gem->NotifyPickup(nullptr);
    EXPECT_EQ(GameStats::Instance().saveMeSymbolPickup(), 1);
}

TEST_F(PickupTest, ArcCoinsClimbASemitoneEachAndGroundOrSkyCoinsStartAgain) {
    auto* particles = GameObject::Create("runner")->AddComponent<PickupParticles>();
    // The expected pitches of the sky coins are read through this same curve, so the test does not
    // depend on how values between the two keys are worked out.
    particles->compressCurve = AnimationCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    const float semitone = std::pow(2.0f, 1.0f / 12.0f);
    // The steps are one sequence, not separate cases, since the component remembers how far the
    // climb has come. Heights 30, 45 and 20 give one, two and three semitones; the coin at 10
    // returns to pitch 1, so the next one at 30 is one semitone up again.
    struct Step {
        float y;
        float pitch;
    } steps[] = {
        {0.0f, 1.0f},
        {30.0f, semitone},
        {45.0f, semitone * semitone},
        {20.0f, semitone * semitone * semitone},
        {10.0f, 1.0f},  // a roof height sounds like the ground
        {30.0f, semitone},
        {100.0f, std::pow(2.0f, particles->compressCurve.Evaluate(1.0f / 48.0f))},  // the first sky coin
        {100.0f, std::pow(2.0f, particles->compressCurve.Evaluate(2.0f / 48.0f))},
        {30.0f, semitone},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.y);
        Coin* coin = MakeCoin(s.y);
        coin->GetComponent<SpawnObject>()->Activate();
        coin->NotifyPickup(particles);
        EXPECT_NEAR(particles->CoinPickup.minPitch, s.pitch, 1e-4f);
        // Equal limits leave no room for a random pitch between them, so the ladder is heard
        // exactly.
        EXPECT_EQ(particles->CoinPickup.maxPitch, particles->CoinPickup.minPitch);
    }
    // Seventeen arc coins in a row stop at the top of the ladder.
    for (int i = 0; i < 17; ++i) {
        Coin* coin = MakeCoin(30.0f);
        coin->GetComponent<SpawnObject>()->Activate();
        coin->NotifyPickup(particles);
    }
    // Half of 2^(28/12) is 2^(16/12), about 2.52, which is 16 semitones above the ground pitch.
    // The last step above was already an arc coin, so these seventeen make 18 in a row, and the
    // pitch must have stopped climbing by then.
    EXPECT_NEAR(particles->CoinPickup.minPitch, std::pow(2.0f, 28.0f / 12.0f) * 0.5f, 1e-3f);
}

TEST_F(PickupTest, DoubleCoinsChangeTheLookOfCollectableCoinsOnly) {
    auto withDouble = [](Coin* c) {
        GameObject* d = GameObject::Create("double");
        // The double look starts hidden, so finding it active later proves that the coin switched
        // it on.
        d->SetActive(false);
        c->doubleRender = d;
        return c;
    };
    Coin* waiting = withDouble(MakeCoin());
    Coin* taken = withDouble(MakeCoin());
    waiting->GetComponent<SpawnObject>()->Activate();
    taken->GetComponent<SpawnObject>()->Activate();
    taken->NotifyPickup(nullptr);
    // Both coins get the same notice. The waiting one swaps its plain model for the double one,
    // while the taken one must show neither, or it would reappear on the track after being
    // collected.
    waiting->GetComponent<SpawnObject>()->OnSpawnedObjectChange(true);
    taken->GetComponent<SpawnObject>()->OnSpawnedObjectChange(true);
    EXPECT_TRUE(waiting->doubleRender->activeSelf());
    EXPECT_FALSE(waiting->meshRenderer->activeSelf());
    EXPECT_FALSE(taken->doubleRender->activeSelf());
    EXPECT_FALSE(taken->meshRenderer->activeSelf());
    // Placed again while the profile doubles coins, a coin takes the double look at once.
    GameDataInfo::Instance().SetDoubleCoins(true);
    taken->GetComponent<SpawnObject>()->Activate();
    EXPECT_TRUE(taken->doubleRender->activeSelf());
}

TEST_F(PickupTest, ACoinSpinsUntilTheRunnerIs50UnitsPast) {
    GameObject* runner = GameObject::Create("Runner");
    runner->AddComponent<Character>();
    Coin* coin = MakeCoin();
    coin->transform()->SetPosition(Vector3(0.0f, 0.0f, 100.0f));
    GameObject* target = GameObject::Create("spin");
    auto* spin = coin->gameObject()->AddComponent<PickupRotate>();
    spin->target = target->transform();
    // The spin is linked before Activate, which is expected to leave it enabled.
    coin->rotate = spin;
    coin->GetComponent<SpawnObject>()->Activate();
    ASSERT_TRUE(spin->enabled());
    // The coin lies at z 100, so 149 puts the runner 49 units past it and the spin goes on. At 150
    // the distance is exactly 50, which already stops it.
    runner->transform()->SetPosition(Vector3(0.0f, 0.0f, 149.0f));
    Frames(1);
    coin->GetComponent<SpawnObject>()->OnUpdate();
    EXPECT_TRUE(spin->enabled());
    runner->transform()->SetPosition(Vector3(0.0f, 0.0f, 150.0f));
    coin->GetComponent<SpawnObject>()->OnUpdate();
    EXPECT_FALSE(spin->enabled());
}

TEST_F(PickupTest, AllJigsawBlocksShowTheOneBlockTheManagerDrew) {
    ASSERT_TRUE(Helmets::Load());
    auto* manager = GameObject::Create("Jigsaws")->AddComponent<JigsawPickupManager>();
    // The blocks enter the manager's list by themselves when they are added, so the manager has to
    // exist first. That is why the list holds 2 and not 1 after the single explicit call below.
    auto* a = GameObject::Create("a")->AddComponent<JigsawPickup>();
    auto* b = GameObject::Create("b")->AddComponent<JigsawPickup>();
    manager->AddJigsawPickup(a);  // a second registration is ignored
    ASSERT_EQ(manager->jigsawPickups.size(), 2u);

    GameDataInfo::Instance().InitNew();  // a new profile assembles the first helmet of the order
    // The draw happens on this event and reads the profile, so the new profile must be set up
    // before it.
    Game::OnGameStarted.Invoke();
    EXPECT_EQ(manager->helmetId, Helmets::IndexInOrder(GameDataInfo::Instance().HelmetUnlockingType()));
    EXPECT_EQ(a->helmetId, manager->helmetId);
    EXPECT_EQ(a->blockId, manager->blockId);
    EXPECT_EQ(b->blockId, manager->blockId);

    a->OnActivate();
    a->NotifyPickup(nullptr);
    EXPECT_EQ(GameStats::Instance().GetAllBlockNum(), 1);
    // The block drawn can vary, so the test compares with the manager's current blockId and not
    // with a fixed number.
    EXPECT_EQ(b->blockId, manager->blockId);  // the next block, drawn for all
}

TEST_F(PickupTest, TheElephantScorePoolReusesFreeMarkersAndGrowsUnlessLocked) {
    GameObject* marker = GameObject::Create("marker");
    GameObject* holder = GameObject::Create("pool");
    // The holder stays inactive until the template and the amount are set, because the pool fills
    // itself when it becomes active. Added to an active object, it would start without either.
    holder->SetActive(false);
    auto* pool = holder->AddComponent<ElephantScorePool>();
    pool->elephantScoreObj = marker;
    pool->poolAmount = 2;
    holder->SetActive(true);
    ASSERT_EQ(pool->poolObjs.size(), 2u);
    GameObject* first = pool->GetPoolObj();
    // A marker counts as taken while it is active. Without this line the second request could
    // return the same marker.
    first->SetActive(true);
    GameObject* second = pool->GetPoolObj();
    EXPECT_NE(second, first);
    second->SetActive(true);
    pool->isLockPool = true;
    EXPECT_EQ(pool->GetPoolObj(), nullptr);
    pool->isLockPool = false;
    EXPECT_NE(pool->GetPoolObj(), nullptr);
    EXPECT_EQ(pool->poolObjs.size(), 3u);
    // Switching a marker off is all it takes to give it back. The test did not activate the third
    // marker, yet the first one is returned, so the earlier entry in the list is preferred.
    first->SetActive(false);
    EXPECT_EQ(pool->GetPoolObj(), first);
}

}  // namespace
