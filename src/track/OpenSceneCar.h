#pragma once

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

class CarSpawner;

/// A car with a stop-and-go of its own: it may slow to a halt at the wait point, wait, and speed up
/// again; at the end point it switches itself off.
class OpenSceneCar : public engine::Behaviour {
public:
    enum class Type { Idle = 0, Moving = 1, MovingUntil = 2 };
    enum class State { Idle = 0, Moving = 1, Slowingdown = 2, Speedingup = 3 };

    bool isActive = false;
    Type type = Type::Idle;
    State state = State::Idle;
    /// How long the car waits after stopping.
    float waitTime = 20.0f;
    float acceleration = 5.0f;
    float maxSpeed = 20.0f;
    engine::Transform* curTrans = nullptr;
    engine::Vector3 waitPoint;
    engine::Vector3 endPoint;
    /// The moving part: the root's first child.
    engine::Transform* train = nullptr;
    /// Game time at which a waiting car speeds up again.
    float time = 0.0f;
    float curSpeed = 0.0f;
    CarSpawner* cs = nullptr;
    float curMaxSpeed = 0.0f;

    void Update() override;

    /// Starts driving from the spawner at a random speed limit.
    void OnSpawn(CarSpawner* spawner);
    /// Speeds up (stopping the car's other routines first).
    void StartMove();
    /// Slows down to a halt (stopping the car's other routines first).
    void StopMove();
    /// Applies a new state.
    void SetState(State s);
    /// Slows to 0 (`reduce`) or speeds up to the limit, once a frame.
    engine::Routine ChangeCurspeed(bool reduce);
};

/// Names of the car's kinds and states.
template <>
struct engine::EnumTable<OpenSceneCar::Type> {
    static constexpr std::pair<OpenSceneCar::Type, const char*> entries[] = {
        {OpenSceneCar::Type::Idle, "Idle"},
        {OpenSceneCar::Type::Moving, "Moving"},
        {OpenSceneCar::Type::MovingUntil, "MovingUntil"}};
};

template <>
struct engine::EnumTable<OpenSceneCar::State> {
    static constexpr std::pair<OpenSceneCar::State, const char*> entries[] = {
        {OpenSceneCar::State::Idle, "Idle"},
        {OpenSceneCar::State::Moving, "Moving"},
        {OpenSceneCar::State::Slowingdown, "Slowingdown"},
        {OpenSceneCar::State::Speedingup, "Speedingup"}};
};
