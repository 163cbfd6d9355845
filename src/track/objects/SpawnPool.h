#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class SpawnObject;

/// A pool of ready objects made from one template; idle objects stay switched on, parked below the
/// track. Registers itself with the PoolManager under `poolName`.
class SpawnPool : public engine::Behaviour {
public:
    /// The key in the pool manager.
    std::string poolName;
    /// The objects handed out.
    std::vector<SpawnObject*> activeObject;
    /// The idle objects, oldest given back first.
    std::vector<SpawnObject*> deactiveObject;
    /// The template the pool makes its objects from.
    engine::GameObject* objectPrefab = nullptr;
    /// Idle objects destroyed per clean-up pass (one more when there are more idle ones).
    int numDeletedPerCleanup = 4;
    /// Seconds between clean-up passes.
    float cleanupIntervalInSeconds = 5.0f;
    /// Where new objects are made.
    engine::Vector3 spawnPoint{0.0f, -1000.0f, 0.0f};
    /// The step between new objects by creation index.
    engine::Vector3 spawnSpacing{-20.0f, 0.0f, 0.0f};

    /// Makes the lists and registers with the pool manager.
    void Awake() override;
    /// Starts the clean-up routine.
    void OnEnable() override;
    /// Stops following the run's start.
    void OnDisable() override;
    /// At a run's start, once the track is loaded, makes room for the objects the run makes: copies
    /// made and destroyed at once leave their memory to the copies the pool makes in the middle of
    /// the run (the pool's lists are untouched).
    void OnGameStarted();
    /// Hands out the objects' per-frame update, last to first.
    void Update() override;
    /// Drops the objects it still lists that are going away with it.
    void OnDestroy() override;

    /// An object now in use (made when none is idle); the caller places and activates it.
    SpawnObject* Get();
    /// Gives an object back: parked 2000 below, deactivated, idle. An object already idle (given back
    /// twice) is refused with a log line, so it can never be handed out twice; any other object joins
    /// the pool's idle list.
    void Put(SpawnObject* to);
    /// Gives back each object of the list, in order.
    void Put(const std::vector<SpawnObject*>& objs);
    /// The copies whose room is made at load: more than a run holds at once (the coins of the
    /// pieces ahead and of a flight's trail).
    static constexpr int kPrewarmed = 512;

    /// Makes one new idle object at the creation point of index `coinIndex`.
    SpawnObject* MakeNewObject(int coinIndex);
    /// Makes idle objects until the pool holds `count` (handed out and idle), and keeps that many
    /// through later clean-ups: a track known to need them then lays them without making any.
    void Prewarm(int count);
    /// The number of objects the clean-up keeps (the last prewarm's count).
    int KeptCount() const { return keep_; }
    /// Invokes the look change of every handed-out object, then waits a frame.
    engine::Routine OnObjectsChange(bool active);
    /// Trims the idle list every `cleanupIntervalInSeconds` while the pool is enabled.
    engine::Routine CleanUpObjs();

private:
    int keep_ = 0;
};
