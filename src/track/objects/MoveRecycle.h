#pragma once

#include "engine/math/AnimationCurve.h"
#include "track/objects/BaseO.h"

class TrackController;

/// Moves its object back and forth between two lanes while its piece is active.
class MoveRecycle : public BaseO {
public:
    /// Seconds for one way there and back.
    float duration = 1.0f;
    /// The lane it starts and ends each cycle on.
    int begin = 0;
    /// The lane it reaches half-way.
    int end = 0;
    /// The generator whose current track gives the lane x values (found when not set).
    TrackController* trackController = nullptr;
    /// The x over a cycle, built on the first activation.
    engine::AnimationCurve curve;
    /// Whether the cycle runs.
    bool moving = false;

    /// Subscribes, then starts silent.
    void Awake() override;
    /// Starts the back-and-forth routine.
    void OnActivate() override;
    /// Stops it.
    void OnDeactivate() override;
    /// Makes room for the curve's keys when the object is copied (a piece made at load): the curve
    /// is built at the first activation, in the middle of a run.
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine Move();
    bool curveBuilt = false;
};
