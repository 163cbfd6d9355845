#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "track/TrafficSystem.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CarSpawner;

/// A car of a spawner's pool: drives its first child along the root's forward axis, keeps its
/// distance to the car ahead, stops before the crossing while the light says so, and goes back to
/// its spawner at the end point.
class TrafficCar : public engine::Behaviour {
public:
    /// The car is driving.
    bool isActive = false;
    /// Acceleration and braking rate.
    float acceleration = 5.0f;
    /// Top speed; scaled once by a random factor in [0.7, 1] when the car is created.
    float maxSpeed = 20.0f;
    /// The car's root.
    engine::Transform* curTrans = nullptr;
    /// World positions copied from the spawner.
    engine::Vector3 waitPoint;
    engine::Vector3 endPoint;
    /// The moving part: the root's first child.
    engine::Transform* train = nullptr;
    float curSpeed = 0.0f;
    float curMaxSpeed = 0.0f;
    float curAcceleration = 0.0f;
    /// The owning spawner.
    CarSpawner* cs = nullptr;
    /// The car must stop at the wait point (while the light is green).
    bool willCheck = false;
    /// The car ahead and the car behind, or null.
    TrafficCar* preCar = nullptr;
    TrafficCar* nextCar = nullptr;

    /// Scales the top speed and listens to the lights.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// Starts driving from the spawner.
    void OnSpawn(CarSpawner* spawner);
    /// Stops, leaves the queue and goes back to the spawner's reserve.
    void OnDeSpawn();
    /// Green makes the car stop at the crossing; red lets it pass.
    void OnTrafficLightChange(TrafficSystem::State state);

private:
    /// The gap to the car ahead sets the limit and acceleration.
    void Follow(const TrafficCar& ahead);
    /// The crossing ahead sets the limit and acceleration.
    void Cross();
    // The bodies chosen from (kept, so that a spawn asks for no memory).
    std::vector<engine::GameObject*> chosen_;
};
