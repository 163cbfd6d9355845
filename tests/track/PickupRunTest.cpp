#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "character/Character.h"
#include "character/CharacterState.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/InitAssets.h"
#include "shop/Helmets.h"
#include "support/RunnerScene.h"
#include "track/SpawnUpgradeManager.h"
#include "track/Track.h"
#include "track/Upgrades.h"
#include "track/objects/Coin.h"
#include "track/objects/IPickup.h"
#include "track/objects/PickupParticles.h"
#include "ui/framework/SpriteAtlasManager.h"

using namespace engine;

namespace {

constexpr int kHitLayer = 14;

class PickupRunTest : public testsupport::RunnerSceneTest {
protected:
    void SetUp() override {
        RunnerSceneTest::SetUp();
        ASSERT_TRUE(Upgrades::LoadFile());
        testsupport::RunnerScene::FreshSpawnChoice();
        ASSERT_TRUE(Helmets::Load());
        // The content's own start city replaces the flat scene's street.
        Object::DestroyImmediate(scene.street->gameObject());
        scene.street = nullptr;
        for (const char* name : {"City", "Roof", "Mine", "Race"})
            ASSERT_NE(SceneManager::LoadScene(name, LoadSceneMode::Additive), nullptr) << name;
        GameDataInfo::Instance().SetTutorialCompleted(true);
        // What the game's own scenes carry besides: the theme's assets (a stair fades their fog) and
        // the in-run screen's atlas manager (a power-up shows its icon through it).
        GameObject::Create("Assets")->AddComponent<InitAssets>();
        GameObject::Create("Atlases")->AddComponent<SpriteAtlasManager>();
        SpawnUpgradeManager::Instance().randomGen = RandomSource(3u);
        // Obstacles do not end this run, so that it shows what the pickups do: the runner passes
        // through them, and its hit capsule takes the pickups.
        Physics::IgnoreLayerCollision(0, kHitLayer, true);
        particles = scene.character->CharacterPickupParticleSystem;
        ASSERT_NE(particles, nullptr);
    }
    void TearDown() override {
        Physics::IgnoreLayerCollision(0, kHitLayer, false);
        RunnerSceneTest::TearDown();
    }

    static int PowerUps() {
        const GameStats& s = GameStats::Instance();
        return s.flypackPickups() + s.coinMagnetsPickups() + s.doubleMultiplierPickups() +
               s.doubleCoinsPickups() + s.chestPickups() + s.saveMeSymbolPickup();
    }

    // The lane of the nearest collectable power-up ahead, or -1.
    int PowerUpLaneAhead() const {
        const float z = scene.character->transform()->position().z;
        float best = 400.0f;
        int lane = -1;
        for (IPickup* p : Object::FindObjectsOfType<IPickup>(false)) {
            if (!p->canPickup || dynamic_cast<Coin*>(p) != nullptr) continue;
            const Vector3 at = p->transform()->position();
            if (at.z < z || at.z - z > best) continue;
            best = at.z - z;
            lane = static_cast<int>(std::lround(at.x / 20.0f)) + 1;
        }
        return lane;
    }

    PickupParticles* particles = nullptr;
};

TEST_F(PickupRunTest, ARunOnTheContentPackCollectsCoinsAndAPowerUp) {
    StartRun();
    ASSERT_TRUE(scene.game->IsInRunningMode());
    Debug::ClearCaptured();
    // Swipes toward the next power-up ahead, as a player would.
    int frames = 0;
    for (; frames < 60 * 120 && (PowerUps() == 0 || GameStats::Instance().coins() < 10); ++frames) {
        if (frames % 10 == 0) {
            const int lane = PowerUpLaneAhead();
            const int at = scene.character->trackIndex;
            if (lane >= 0 && lane != at && scene.character->trackMovement == 0)
                scene.game->characterState->HandleSwipe(lane < at ? SwipeDir::Left : SwipeDir::Right);
        }
        Frames(1);
        // Power-ups now carry the runner in their own states; the run must only go on.
        ASSERT_FALSE(scene.game->IsDead()) << "after " << frames << " frames";
    }
    const GameStats& stats = GameStats::Instance();
    EXPECT_GE(stats.coins(), 10) << "after " << frames << " frames";
    EXPECT_GT(PowerUps(), 0) << "after " << frames << " frames";
    EXPECT_GT(scene.character->transform()->position().z, 250.0f * scene.game->distancePerMeter);
    std::string logged;
    for (const LogEntry& e : Debug::Captured())
        if (e.type != LogType::Log) logged += e.text + "\n";
    EXPECT_EQ(logged, "");
    // Every coin counted went to one of the lanes.
    EXPECT_EQ(stats.coinsCollectedOnLeftTrack() + stats.coinsCollectedOnCenterTrack() +
                  stats.coinsCollectedOnRightTrack(),
              stats.coins());
}

}  // namespace
