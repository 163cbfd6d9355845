#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"

class SpawnPool;

/// The single registry of spawn pools by name.
class PoolManager : public engine::Behaviour {
public:
    /// The pools by name.
    std::map<std::string, SpawnPool*> pools;

    /// The manager of the loaded scenes, found on first use; null when there is none.
    static PoolManager* Instance();
    /// Registers itself and follows the profile's look changes of pooled kinds.
    void Awake() override;
    /// Stops following the profile.
    void OnDestroy() override;

    /// Registers `pool` under its name; a later pool of that name replaces the earlier.
    void AddSpawnPool(SpawnPool* pool);
    /// Forgets `pool` if it is the one registered under its name.
    void RemoveSpawnPool(SpawnPool* pool);
    /// The pool registered under `name`, or null.
    SpawnPool* GetSpawnPool(const std::string& name) const;
    /// Runs the pool's look change for its handed-out objects; nothing for an unknown name.
    void ResetSpawnedObjects(const std::string& name, bool active);
};
