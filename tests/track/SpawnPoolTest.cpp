/*
 * Checks how a spawn pool hands out, takes back, trims and prepares its objects, and how
 * PoolManager finds a pool by name. Get moves an object into activeObject, and Put moves it to
 * deactiveObject, from which later calls to Get are served, oldest first. Clean-up passes shorten
 * the idle list over time, down to the count set by Prewarm. The fixture makes the manager before
 * any pool, and its pools share one inactive template.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "track/objects/PoolManager.h"
#include "track/objects/SpawnObject.h"
#include "track/objects/SpawnPool.h"

using namespace engine;

namespace {

class SpawnPoolTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("Pools")->AddComponent<PoolManager>();
        prefab = GameObject::Create("CoinTemplate");
        prefab->AddComponent<SpawnObject>();
        prefab->SetActive(false);
    }

    SpawnPool* MakePool(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        // The pool's name and template are filled in while its object is inactive, so both are in
        // place when the pool wakes up.
        go->SetActive(false);
        auto* pool = go->AddComponent<SpawnPool>();
        pool->poolName = name;
        pool->objectPrefab = prefab;
        go->SetActive(true);
        return pool;
    }

    GameObject* prefab = nullptr;
};

TEST_F(SpawnPoolTest, HandsObjectsOutAgainInTheOrderTheyCameBack) {
    SpawnPool* pool = MakePool("Coin");
    SpawnObject* fresh = pool->Get();
    EXPECT_EQ(fresh->transform()->position(), Vector3(0.0f, -1000.0f, 0.0f));
    EXPECT_TRUE(fresh->gameObject()->activeInHierarchy());
    SpawnObject* a = fresh;
    SpawnObject* b = pool->Get();
    SpawnObject* c = pool->Get();
    a->transform()->SetPosition(Vector3(5.0f, 3.0f, 70.0f));
    pool->Put(std::vector<SpawnObject*>{a, b, c});
    // Giving an object back changes its height alone: (5, 3, 70) becomes (5, -2000, 70). New
    // objects wait at -1000, so the two heights tell them apart.
    EXPECT_EQ(a->transform()->position(), Vector3(5.0f, -2000.0f, 70.0f));
    EXPECT_TRUE(pool->activeObject.empty());
    EXPECT_EQ(pool->Get(), a);
    EXPECT_EQ(pool->Get(), b);
    EXPECT_EQ(pool->Get(), c);
}

TEST_F(SpawnPoolTest, AnObjectGivenBackTwiceIsHandedOutOnce) {
    SpawnPool* pool = MakePool("Coin");
    SpawnObject* a = pool->Get();
    int deactivations = 0;
    a->OnDeactivate.Add(this, [&deactivations] { ++deactivations; });
    pool->Put(a);
    pool->Put(a);
    EXPECT_EQ(deactivations, 1);
    EXPECT_TRUE(Logged("twice"));
    EXPECT_EQ(pool->Get(), a);
    // The second Put must not list the object again. If it did, this Get would hand out an object
    // that is already in use.
    EXPECT_NE(pool->Get(), a);
}

TEST_F(SpawnPoolTest, CleanUpTrimsTheIdleObjectsNewestFirst) {
    struct Case {
        int idle;
        int afterFirst;
        int afterSecond;
    };
    // A pass removes up to five idle objects: 10 become 5 and then 0, while 3 are gone after the
    // first pass.
    for (const Case& c : {Case{10, 5, 0}, Case{3, 0, 0}}) {
        SCOPED_TRACE(c.idle);
        SpawnPool* pool = MakePool("Pool" + std::to_string(c.idle));
        // The pool is disabled while the idle list is built, so no pass can run before the count
        // is right.
        pool->SetEnabled(false);
        std::vector<SpawnObject*> out;
        for (int i = 0; i < c.idle; ++i)
            out.push_back(pool->Get());
        pool->Put(out);
        pool->SetEnabled(true);  // the first pass runs at once
        EXPECT_EQ(static_cast<int>(pool->deactiveObject.size()), c.afterFirst);
        if (c.afterFirst > 0) {
            // The list is trimmed from its end, so the object that came back first is still at the
            // front.
            EXPECT_EQ(pool->deactiveObject.front(), out.front());
        }
        // The passes are 300 frames apart; the two extra frames make sure that the second one has
        // run.
        Engine::Run(60 * 5 + 2);
        EXPECT_EQ(static_cast<int>(pool->deactiveObject.size()), c.afterSecond);
    }
}

TEST_F(SpawnPoolTest, AWarmedPoolHandsOutWithoutMakingAndItsCleanUpKeepsTheWarmedCount) {
    SpawnPool* pool = MakePool("Energy");
    pool->Prewarm(12);
    ASSERT_EQ(pool->deactiveObject.size(), 12u);
    // A copy, because the calls to Get below empty the pool's own list.
    const std::vector<SpawnObject*> warmed = pool->deactiveObject;
    std::vector<SpawnObject*> out;
    for (int i = 0; i < 12; ++i)
        out.push_back(pool->Get());
    EXPECT_EQ(out, warmed);  // none made in use
    // Half back: the clean-ups leave them, since the warmed count is still needed.
    pool->Put(std::vector<SpawnObject*>(out.begin(), out.begin() + 6));
    Engine::Run(60 * 5 * 3 + 2);
    EXPECT_EQ(pool->deactiveObject.size(), 6u);
    // Objects beyond the warmed count are trimmed as before, down to it.
    for (int i = 0; i < 14; ++i)
        pool->Get();
    // The 14 calls use up the 6 idle objects and make 8 new ones, which with the 6 still out gives
    // 20.
    ASSERT_EQ(pool->activeObject.size(), 20u);
    // Put takes the objects out of activeObject, so it is given a copy and not the list that it is
    // emptying.
    pool->Put(std::vector<SpawnObject*>(pool->activeObject));
    Engine::Run(60 * 5 * 3 + 2);
    // Of the 20 idle objects 8 are above the warmed 12, which takes two passes, one of five and
    // one of three. The 902 frames leave time for them.
    EXPECT_EQ(pool->deactiveObject.size(), 12u);
    // A smaller warm-up lowers what is kept; one that is met already makes nothing.
    pool->Prewarm(4);
    EXPECT_EQ(pool->deactiveObject.size(), 12u);
    Engine::Run(60 * 5 * 3 + 2);
    EXPECT_EQ(pool->deactiveObject.size(), 4u);
}

TEST_F(SpawnPoolTest, TheLaterPoolOfANameIsFound) {
    SpawnPool* first = MakePool("Coin");
    SpawnPool* second = MakePool("Coin");
    // Both pools carry the same name, and the one registered last is the one returned.
    EXPECT_EQ(PoolManager::Instance()->GetSpawnPool("Coin"), second);
    EXPECT_NE(first, second);
    EXPECT_EQ(PoolManager::Instance()->GetSpawnPool("Gem"), nullptr);
    PoolManager::Instance()->ResetSpawnedObjects("Gem", true);  // unknown: nothing happens
}

TEST_F(SpawnPoolTest, TheProfilesLookChangeReachesTheHandedOutCoins) {
    SpawnPool* pool = MakePool("Coin");
    SpawnObject* out = pool->Get();
    SpawnObject* idle = pool->Get();
    pool->Put(idle);
    std::vector<bool> seen;
    out->onSpawnedObjectChange.Add(this, [&seen](bool on) { seen.push_back(on); });
    // The idle coin fails the test if it is told anything. It takes its look from the profile when
    // it is next placed, so only coins in use need the notice.
    idle->onSpawnedObjectChange.Add(this, [](bool) { FAIL() << "an idle coin changed look"; });
    PoolManager::Instance()->ResetSpawnedObjects("Coin", true);
    EXPECT_EQ(seen, std::vector<bool>{true});
}

}  // namespace
