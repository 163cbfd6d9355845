#pragma once

#include "character/BasePlayer.h"

/// The player's runner. So far what the run controller, the running state and the run counters use:
/// the single instance, the obstacle events and the one-way flag; collisions, stumbles and the
/// power-up hooks come with the player runner.
class Character : public BasePlayer {
public:
    /// What kind of obstacle the runner passed.
    enum class ObstacleType {
        None = 0,
        JumpBarrier = 1,
        JumpHighBarrier = 2,
        RollBarrier = 3,
        JumpTrain = 4
    };

    /// While set, sideways swipes are ignored.
    bool forceToOneway = false;
    /// The runner passed an obstacle.
    engine::Event<ObstacleType> OnPassedObstacle;
    /// The runner jumped over a train.
    engine::Event<> OnJumpOverTrain;

    /// The player's runner in the loaded scenes, or null.
    static Character* Instance();
    /// Registers the first runner created.
    void Awake() override;
    /// Forgets the registered instance.
    void OnDestroy() override;

    /// Finds the track piece under the runner (the pieces come with the track).
    void CalcOnTrackPiece() {}
    /// Ends a stumble (stumbles come with the player runner).
    void StopStumble() {}
    /// Leaves a tube-rail volume (the volumes come with the track).
    void ForceLeaveTubrail() {}
    /// True while the runner is above the ground.
    bool IsAboveGround() const { return !IsGrounded.Value(); }
};
