/*
 * Keeps the name-to-pool map through which pools are found, and passes look changes from
 * GameDataInfo to the pool concerned. Pools add and remove themselves; the map holds plain
 * pointers, so a pool must be removed before it goes away.
 */
#include "track/objects/PoolManager.h"

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "track/objects/SpawnPool.h"

using namespace engine;

namespace {

Ref<PoolManager> instance;

const bool registered = [] {
    ComponentRegistry::Register<PoolManager>("PoolManager");
    return true;
}();

}  // namespace

PoolManager* PoolManager::Instance() {
    if (!instance) instance = Object::FindObjectOfType<PoolManager>(true);
    return instance.Get();
}

void PoolManager::Awake() {
    if (!instance) instance = this;
    GameDataInfo::Instance().onSpawnedObjectChanged.Remove(this, &PoolManager::ResetSpawnedObjects);
    GameDataInfo::Instance().onSpawnedObjectChanged.Add(this, &PoolManager::ResetSpawnedObjects);
}

void PoolManager::OnDestroy() {
    GameDataInfo::Instance().onSpawnedObjectChanged.Remove(this, &PoolManager::ResetSpawnedObjects);
    // A second manager being destroyed must not clear the reference to the first.
    if (instance.Get() == this) instance = nullptr;
}

void PoolManager::AddSpawnPool(SpawnPool* pool) {
    if (pool != nullptr) pools[pool->poolName] = pool;
}

void PoolManager::RemoveSpawnPool(SpawnPool* pool) {
    auto it = pools.find(pool->poolName);
    // The pointer is compared because a later pool may have taken over the name, and its entry
    // must stay.
    if (it != pools.end() && it->second == pool) pools.erase(it);
}

SpawnPool* PoolManager::GetSpawnPool(const std::string& name) const {
    auto it = pools.find(name);
    return it == pools.end() ? nullptr : it->second;
}

void PoolManager::ResetSpawnedObjects(const std::string& name, bool active) {
    // The routine is started on the manager, not on the pool.
    if (SpawnPool* pool = GetSpawnPool(name)) StartRoutine(pool->OnObjectsChange(active));
}
