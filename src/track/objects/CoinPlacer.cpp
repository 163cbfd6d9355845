/*
 * Looks a coin pool up by name, treating a missing manager like a missing pool.
 */
#include "track/objects/CoinPlacer.h"

#include "engine/core/Debug.h"
#include "track/objects/PoolManager.h"

SpawnPool* CoinPlacer::FindPool(const std::string& poolName) {
    PoolManager* manager = PoolManager::Instance();
    SpawnPool* pool = manager != nullptr ? manager->GetSpawnPool(poolName) : nullptr;
    if (pool == nullptr) engine::Debug::LogWarning("The PoolManager has not a " + poolName + " spawnPool!!!");
    return pool;
}
