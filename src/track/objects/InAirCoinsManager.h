#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"

class Flypack;
class SpawnObject;
class SpawnPool;
class TrackController;

/// The jetpack's coin trail in the air: lanes that hold for a while and drift to a neighbour, one coin
/// placed a frame.
class InAirCoinsManager : public engine::Behaviour {
public:
    float stayInTrackDistance = 60.0f;
    /// The coin spacing.
    float distance = 30.0f;
    SpawnPool* pool = nullptr;
    std::vector<SpawnObject*> objs;
    /// The lane x over z of the current flight.
    engine::AnimationCurve curve;
    Flypack* flypack = nullptr;
    TrackController* trackController = nullptr;

    void Start() override;
    /// Builds the lane curve and starts laying the trail.
    void Spawn(float startZ, float length, float height);
    /// Stops laying the trail and gives back every trail coin.
    void ReleaseCoins();
    /// Lays one coin a frame.
    engine::Routine MoveCoins(float startZ, float length, float height);

private:
    /// The trail being laid: a flight that ends before its trail is whole lays no more of it.
    engine::RoutineHandle laying_;
};
