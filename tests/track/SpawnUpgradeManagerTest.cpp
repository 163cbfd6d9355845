#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "character/Flypack.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "shop/Helmets.h"
#include "support/RunnerScene.h"
#include "track/SpawnUpgrade.h"
#include "track/SpawnUpgradeManager.h"
#include "track/TrackController.h"
#include "track/Upgrades.h"

using namespace engine;

namespace {

constexpr float kFar = std::numeric_limits<float>::max();

class SpawnUpgradeManagerTest : public testsupport::RunnerSceneTest {
protected:
    void SetUp() override {
        RunnerSceneTest::SetUp();
        ASSERT_TRUE(Upgrades::LoadFile());
        testsupport::RunnerScene::FreshSpawnChoice();
        GameDataInfo& profile = GameDataInfo::Instance();
        profile.SetTutorialCompleted(true);
        profile.SetNumberOfRuns(3);
        profile.SetSliverChestContainerCount(3);
        manager().Restart();
        manager().randomGen = RandomSource(7u);
        // The profile lives for the whole process and an earlier test may have started a helmet's
        // jigsaw: blocks stay out of these draws unless a test lets them in.
        firstBlock = scene.game->distanceFirstBlock;
        scene.game->distanceFirstBlock = kFar;
    }

    float firstBlock = 0.0f;  // the run controller's own first block distance

    static SpawnUpgradeManager& manager() { return SpawnUpgradeManager::Instance(); }

    // A spawn point at z with one child per kind, named after its field; `jigsawName` names the
    // jigsaw child.
    SpawnUpgrade* MakeSpawn(float z, const std::string& jigsawName = "JigsawPopup") {
        GameObject* go = GameObject::Create("SpawnPoint");
        go->transform()->SetPosition(Vector3(0.0f, 1.0f, z));
        auto* spawn = go->AddComponent<SpawnUpgrade>();
        auto child = [&](const std::string& name) {
            GameObject* c = GameObject::Create(name);
            c->transform()->SetParent(go->transform(), false);
            return c;
        };
        spawn->jigsaBlockwPickup = child(jigsawName);
        spawn->doubleScoreMultiplier = child("doubleScoreMultiplier");
        spawn->flypackPickup = child("flypack pickup");
        spawn->doubleCoins = child("doubleCoins");
        spawn->magnetBooster = child("magnetBooster");
        spawn->mysteryBox = child("mysteryBox");
        spawn->gem = child("gem");
        return spawn;
    }

    // The names of the objects the decision kept, in order; every other child must be off.
    static std::vector<std::string> Decide(SpawnUpgrade* spawn) {
        std::vector<GameObject*> visit;
        manager().PerformSelection(spawn, visit);
        std::vector<std::string> names;
        for (GameObject* o : visit)
            names.push_back(o->name());
        for (int i = 0; i < spawn->transform()->childCount(); ++i) {
            GameObject* c = spawn->transform()->GetChild(i)->gameObject();
            const bool kept = std::find(visit.begin(), visit.end(), c) != visit.end();
            EXPECT_EQ(c->activeSelf(), kept) << c->name();
        }
        return names;
    }

    // Leaves only the coin magnet (weight 2) and the key (weight 1) as candidates.
    static void MagnetAndGemOnly() {
        for (SpawnUpgradeManager::PickupType* kind : manager().pickups)
            kind->spawnZ = kFar;
        manager().magnetBooster.spawnZ = std::numeric_limits<float>::lowest();
        manager().gem.spawnZ = std::numeric_limits<float>::lowest();
        manager().magentSpawnProbability = 2;
        manager().gem.spawnProbability = 1;
    }
};

TEST_F(SpawnUpgradeManagerTest, PowerUpsStartPast250MetresAndKeep300MetresApart) {
    const float d = scene.game->distancePerMeter;
    EXPECT_EQ(manager().spawnZ, 250.0f * d);
    EXPECT_EQ(manager().spawnSpacing, 300.0f * d);
    EXPECT_EQ(manager().spawnBlockZ, 10.0f * d);
    MagnetAndGemOnly();
    manager().gem.spawnProbability = 0;  // the magnet or nothing

    EXPECT_TRUE(Decide(MakeSpawn(250.0f * d)).empty());  // not beyond the first distance
    EXPECT_EQ(manager().spawnBlockZ, 10.0f * d);
    const float first = 250.0f * d + 1.0f;
    Decide(MakeSpawn(first));
    EXPECT_EQ(manager().spawnZ, first + 300.0f * d);
    EXPECT_EQ(manager().spawnBlockZ, 10.0f * d + 200.0f);
    EXPECT_TRUE(Decide(MakeSpawn(first + 300.0f * d - 1.0f)).empty());
    Decide(MakeSpawn(first + 300.0f * d + 1.0f));
    EXPECT_EQ(manager().spawnZ, first + 600.0f * d + 1.0f);
    EXPECT_EQ(manager().spawnBlockZ, 10.0f * d + 400.0f);  // every point past spawnZ pushes blocks on
}

TEST_F(SpawnUpgradeManagerTest, TheWeightedDrawHasOneOutcomeMoreThanTheTotalWeight) {
    // Weights 2 and 1: r in {0, 1} gives the magnet, 2 the key, 3 nothing.
    std::vector<std::string> seen;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        MagnetAndGemOnly();
        manager().spawnZ = 0.0f;
        manager().randomGen = RandomSource(seed);
        RandomSource same(seed);
        const int r = same.Next(4);
        const std::vector<std::string> expected = r < 2    ? std::vector<std::string>{"magnetBooster"}
                                                  : r == 2 ? std::vector<std::string>{"gem"}
                                                           : std::vector<std::string>{};
        const float z = 100.0f;
        EXPECT_EQ(Decide(MakeSpawn(z)), expected);
        EXPECT_EQ(manager().spawnZ, z + manager().spawnSpacing);  // moved on even when nothing was drawn
        if (r < 2) {
            EXPECT_EQ(manager().magnetBooster.spawnZ, z + manager().magnetBooster.spawnDistanceMin);
        } else if (r == 2) {
            EXPECT_EQ(manager().gem.spawnZ, z + manager().gem.spawnDistanceMin);
        }
        seen.push_back(expected.empty() ? "none" : expected[0]);
    }
    for (const char* outcome : {"magnetBooster", "gem", "none"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), outcome), seen.end()) << outcome;
}

TEST_F(SpawnUpgradeManagerTest, AFlypackDrawnWhileFlyingGivesWayToTheKindBeforeIt) {
    ASSERT_NE(SceneManager::LoadScene("City", LoadSceneMode::Additive), nullptr);
    scene.track->Restart(false);
    ASSERT_TRUE(scene.track->AllowFlypack());
    Flypack* flypack = Flypack::Instance();
    ASSERT_NE(flypack, nullptr);
    const int weight = manager().flypackSpawnProbability;
    ASSERT_GT(weight, 0);
    struct Case {
        const char* name;
        bool flying, chestCandidate;
        uint32_t seed;
    } cases[] = {
        {"on the ground", false, true, 1}, {"flying", true, true, 1}, {"flying, alone", true, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (SpawnUpgradeManager::PickupType* kind : manager().pickups)
            kind->spawnZ = kFar;
        manager().flypackPickup.spawnZ = std::numeric_limits<float>::lowest();
        // The silver chest stands before the flypack in the list, with no weight of its own here.
        if (c.chestCandidate) manager().mysteryBox.spawnZ = std::numeric_limits<float>::lowest();
        manager().spawnZ = 0.0f;
        manager().randomGen = RandomSource(c.seed);
        RandomSource same(c.seed);
        const bool drawn = same.Next(weight + 1) < weight;
        ASSERT_TRUE(drawn) << "pick a seed that draws the flypack";
        flypack->isActive = c.flying;
        scene.track->SetLastFlypackSpawnZ(0.0f);
        const std::vector<std::string> kept = Decide(MakeSpawn(100.0f));
        if (!c.flying) {
            EXPECT_EQ(kept, std::vector<std::string>{"flypack pickup"});
            EXPECT_EQ(scene.track->lastFlypackSpawnZ, 100.0f);
        } else if (c.chestCandidate) {
            EXPECT_EQ(kept, std::vector<std::string>{"mysteryBox"});
        } else {
            EXPECT_TRUE(kept.empty());  // no neighbour: the point stays empty
        }
    }
    flypack->isActive = false;
}

TEST_F(SpawnUpgradeManagerTest, ANewPlayerGetsTheSilverChestAtEveryPointPastTheSpacing) {
    GameDataInfo::Instance().SetNumberOfRuns(5);
    GameDataInfo::Instance().SetSliverChestContainerCount(2);
    float z = manager().spawnZ + 1.0f;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Decide(MakeSpawn(z)), std::vector<std::string>{"mysteryBox"});
        EXPECT_EQ(manager().mysteryBox.spawnZ, z + manager().spawnSpacing);
        EXPECT_EQ(manager().spawnZ, z + manager().spawnSpacing);
        z = manager().spawnZ + 1.0f;
    }
}

TEST_F(SpawnUpgradeManagerTest, JigsawBlocksComeBetweenPowerUpsOnTheirOwnSchedule) {
    ASSERT_TRUE(Helmets::Load());
    GameDataInfo::Instance().InitNew();  // a new profile assembles the first helmet
    GameDataInfo::Instance().SetTutorialCompleted(true);
    GameStats::Instance().RenewBlocks();
    ASSERT_TRUE(GameDataInfo::Instance().CanPickJigsawBlock());
    scene.game->distanceFirstBlock = firstBlock;
    manager().spawnZ = kFar;  // no power-up may come: only blocks
    manager().spawnBlockZ = 0.0f;

    EXPECT_TRUE(Decide(MakeSpawn(firstBlock)).empty());  // not beyond the first block distance
    const float z = firstBlock + 10.0f;
    // The block's object is kept twice: once as the block, once as the chosen kind.
    EXPECT_EQ(Decide(MakeSpawn(z)), (std::vector<std::string>{"JigsawPopup", "JigsawPopup"}));
    EXPECT_EQ(manager().spawnBlockZ, z + manager().spawnBlockSpacing);
    EXPECT_TRUE(Decide(MakeSpawn(z + manager().spawnBlockSpacing)).empty());

    // A point whose jigsaw child is not the popup is logged and stays empty.
    Debug::ClearCaptured();
    EXPECT_TRUE(
        Decide(MakeSpawn(z + 2.0f * manager().spawnBlockSpacing + 1.0f, "jigsaBlockwPickup")).empty());
    bool logged = false;
    for (const LogEntry& e : Debug::Captured())
        logged = logged || e.text.find("JigsawPopup") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SpawnUpgradeManagerTest, EachRunDrawsFromTheGamesSeededStream) {
    // The power-up draws of a run started after seeding the game's stream with `seed`.
    const auto drawsOfARun = [&](uint32_t seed) {
        Random::InitState(seed);
        StartRun();
        RandomSource draws = manager().randomGen;
        std::vector<int> out;
        for (int i = 0; i < 16; ++i)
            out.push_back(draws.Next(1000));
        scene.game->StartTopMenu();
        Frames(2);
        return out;
    };
    const std::vector<int> first = drawsOfARun(5);
    EXPECT_EQ(drawsOfARun(5), first);
    EXPECT_NE(drawsOfARun(6), first);
}

}  // namespace
