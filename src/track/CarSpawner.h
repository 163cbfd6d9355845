#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TrafficCar;

/// Sends the cars of its pool across the street in the top menu: each waits at the crossing while
/// the light says so and leaves at the end point, back into the reserve.
class CarSpawner : public engine::Behaviour {
public:
    /// Where cars leave.
    engine::Transform* endPoint = nullptr;
    /// Where cars wait at the crossing.
    engine::Transform* waitPoint = nullptr;
    /// The car template.
    engine::GameObject* carPrefab = nullptr;
    /// Base delay of the first car.
    float delay = 3.0f;
    /// Base interval between cars.
    float duation = 15.0f;
    /// Cars in the pool.
    int maxAmount = 5;
    /// Cars on the street and cars in reserve.
    std::vector<TrafficCar*> activeCars;
    std::vector<TrafficCar*> inactiveCars;
    /// The pool has been filled.
    bool hasPreLoaded = false;
    /// The spawner runs.
    bool isActive = false;
    /// The car spawned last, or null.
    TrafficCar* curCar = nullptr;
    /// Game time of the next spawn.
    float time = 0.0f;

    /// Fills the pool once.
    void Awake() override;
    void Update() override;

    /// Starts sending cars, the first after a delay of [delay, delay + 3) seconds.
    void StartSpawn();
    /// Stops and takes every car off the street, the last first.
    void EndSpawn();
    /// Sends the first reserve car (only while running, with a car in reserve).
    void Spawn();
    /// Takes back a car listed as on the street.
    void Despawn(TrafficCar* car);
    /// Takes every car off the street and empties the pool.
    void Clear();
    /// Stops sending cars; those on the street drive on.
    void Disable() { isActive = false; }
    /// The new car follows the one spawned before it while that one still drives.
    void SetCurCar(TrafficCar* car);

private:
    void PreLoad();
};
