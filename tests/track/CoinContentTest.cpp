/*
 * Loads the content pack's four scenes on top of the engine fixture and checks the values stored
 * on the coin placers and spawn points in them. ForEach walks the objects of one type, inactive
 * ones included, and hands each to a lambda whose failures carry the object's long name. Nothing
 * here is activated or run; the checks cover the data the placers work from. Counters for lines
 * and spawn points keep a walk that finds nothing from passing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/profile/GameDataInfo.h"
#include "core/util/Utils.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "track/SpawnUpgrade.h"
#include "track/TrackTestUtil.h"
#include "track/objects/BoundJumpCoins.h"
#include "track/objects/Coin.h"
#include "track/objects/IPickup.h"
#include "track/objects/ObjectJumpCurve.h"
#include "track/objects/ObjectLine.h"
#include "track/objects/PoolManager.h"
#include "track/objects/SpawnPool.h"

using namespace engine;

namespace {

// The rules the coin placers and the spawn choice rely on, over every piece of the content pack.
class CoinContentTest : public testsupport::EngineTest {
protected:
    // The controller and the profile are in place before the scenes load. A failed ASSERT here
    // makes gtest skip the test body, so the tests can count on all four scenes being loaded.
    void SetUp() override {
        EngineTest::SetUp();
        tracktest::MakeController();
        GameDataInfo::Instance();
        for (const char* name : {"City", "Roof", "Mine", "Race"})
            ASSERT_NE(SceneManager::LoadScene(name, LoadSceneMode::Additive), nullptr) << name;
    }

    // Callers must name T, because a lambda gives the compiler nothing to deduce it from.
    template <class T>
    static void ForEach(const std::function<void(T&)>& check) {
        for (T* t : Object::FindObjectsOfType<T>(true))
            check(*t);
    }
};

TEST_F(CoinContentTest, CoinPlacersStepForwardAndFindTheirPool) {
    // Without a PoolManager this yields null, so the test stops at the ASSERT below instead of
    // crashing. Later calls in this test may then use Instance() unchecked.
    SpawnPool* pool =
        PoolManager::Instance() != nullptr ? PoolManager::Instance()->GetSpawnPool("Coin") : nullptr;
    ASSERT_NE(pool, nullptr);
    ASSERT_NE(pool->objectPrefab, nullptr);
    EXPECT_NE(pool->objectPrefab->GetComponent<Coin>(), nullptr);
    int lines = 0;
    ForEach<ObjectLine>([&](ObjectLine& l) {
        ++lines;
        const std::string where = Utils::GetLongName(l.transform());
        EXPECT_GT(l.spacing, 0.0f) << where;  // a zero step would never reach the line's end
        EXPECT_GT(l.length, 0.0f) << where;
        // Coins come from the coin pool, race energy from its own.
        EXPECT_NE(l.pool, nullptr) << where;
        // Two nulls would compare equal here; the check above rules that out.
        EXPECT_EQ(l.pool, PoolManager::Instance()->GetSpawnPool(l.poolName)) << where;
    });
    EXPECT_GT(lines, 0);
    ForEach<ObjectJumpCurve>([](ObjectJumpCurve& a) {
        EXPECT_GT(a.coinSpacing, 0.0f) << Utils::GetLongName(a.transform());
        EXPECT_LT(a.beginRatio, a.endRatio) << Utils::GetLongName(a.transform());
    });
    ForEach<BoundJumpCoins>([](BoundJumpCoins& b) {
        EXPECT_GT(b.rows, 0) << Utils::GetLongName(b.transform());
        // A single row (start equal to end) is allowed here, unlike the arc's ratios above, which
        // must differ.
        EXPECT_LE(b.startRowPosition, b.endRowPosition) << Utils::GetLongName(b.transform());
    });
}

TEST_F(CoinContentTest, EverySpawnPointCarriesEachPowerUpAndItsJigsawPopup) {
    int points = 0;
    ForEach<SpawnUpgrade>([&](SpawnUpgrade& s) {
        ++points;
        const std::string where = Utils::GetLongName(s.transform());
        // The ASSERT leaves only the lambda, so the remaining spawn points are still checked, and
        // the name checks below never see a null.
        for (GameObject* kind : {s.jigsaBlockwPickup, s.doubleScoreMultiplier, s.flypackPickup, s.doubleCoins,
                                 s.magnetBooster, s.mysteryBox, s.gem}) {
            ASSERT_NE(kind, nullptr) << where;
            EXPECT_NE(kind->GetComponent<IPickup>(), nullptr) << where << "/" << kind->name();
            EXPECT_EQ(kind->transform()->parent(), s.transform()) << where << "/" << kind->name();
        }
        EXPECT_EQ(s.jigsaBlockwPickup->name(), "JigsawPopup") << where;
        EXPECT_EQ(s.flypackPickup->name(), "flypack pickup") << where;
    });
    EXPECT_GT(points, 0);
}

}  // namespace
