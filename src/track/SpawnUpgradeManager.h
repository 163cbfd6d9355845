#pragma once

#include <vector>

#include "core/util/RandomSource.h"

namespace engine {
class GameObject;
}
class SpawnUpgrade;

/// Decides which power-up, if any, shows at each spawn point of a laid piece: a minimum spacing
/// between power-ups and per kind, a weighted draw from the upgrade catalogue, the silver chest forced
/// for a new player, and jigsaw blocks on their own schedule. Made on first use, kept for the process.
class SpawnUpgradeManager {
public:
    /// One power-up kind: how to find its object on a spawn point, its weight and its distances.
    struct PickupType {
        /// Picks this kind's child object on a spawn point.
        engine::GameObject* (*ExtractGameObject)(const SpawnUpgrade& spawn) = nullptr;
        /// The current weight.
        int spawnProbability = 0;
        /// The shortest distance after a spawn of this kind before the next.
        float spawnDistanceMin = 0.0f;
        /// The z beyond which this kind may spawn again.
        float spawnZ = 0.0f;
        /// The catalogue key (`PropType` value).
        int key = 0;
    };

    PickupType jigsawMultiplier;
    PickupType doubleScoreMultiplier;
    PickupType flypackPickup;
    PickupType doubleCoins;
    PickupType magnetBooster;
    PickupType mysteryBox;
    PickupType gem;
    /// The kinds in draw order.
    std::vector<PickupType*> pickups;
    /// The stream of the weighted draw, seeded from the game's random stream at each restart.
    RandomSource randomGen{0u};
    float spawnSpacing = 0.0f;
    float spawnZ = 0.0f;
    float spawnBlockSpacing = 0.0f;
    float spawnBlockZ = 0.0f;
    int sliverDefaultRate = 0;
    int flypackSpawnProbability = 0;
    int jigsawSpawnProbability = 0;
    int magentSpawnProbability = 0;

    /// The manager, made on first use; it also becomes the spawn points' decision.
    static SpawnUpgradeManager& Instance();
    /// Builds the kinds from the upgrade catalogue at the run controller's metre length of now.
    SpawnUpgradeManager();
    // The kinds list points into the manager itself.
    SpawnUpgradeManager(const SpawnUpgradeManager&) = delete;
    SpawnUpgradeManager& operator=(const SpawnUpgradeManager&) = delete;

    /// Decides one spawn point: the chosen object is appended to `objectsToVisit`, every other power-up
    /// object of the point is switched off.
    void PerformSelection(SpawnUpgrade* spawn, std::vector<engine::GameObject*>& objectsToVisit);
    /// Resets the distances and reseeds the draw for a new run.
    void Restart();
    void CheckSliverChestSpawnRate();
    void CheckFlypackSpawnRate();
    void CheckJigsawSpawnRate();
    void CheckCoinMagentSpawnRate();
    bool CanSpawnPickup(float z) const { return spawnZ < z; }
    bool CanSpawnPickupBlock(float z) const { return spawnBlockZ < z; }
    void SetNextSpawnPositionZ(float z);

private:
    PickupType* Draw(const SpawnUpgrade& spawn, float z);
    // Scratch of the draw, kept so a lay allocates nothing.
    std::vector<PickupType*> candidates;
    std::vector<int> cumulative;
};
