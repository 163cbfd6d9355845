#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

/// The track generator. So far the lane geometry of a straight track and the calls the run controller
/// and the runner make each frame; laying and recycling pieces come with the track.
class TrackController : public engine::Behaviour {
public:
    /// The world point of lateral coordinate 0 at distance 0.
    engine::Vector3 leftReference = engine::Vector3(-20.0f, 0.0f, 0.0f);
    /// The lateral distance between two lanes.
    float laneWidth = 20.0f;
    /// The number of lanes.
    int NumberOfTracks = 3;
    /// True while the tutorial track is laid (the speed ramp and the run clock stand still).
    bool IsRunningOnTutorialTrack = false;
    /// The furthest distance pieces were asked for (the generator lays ahead of it).
    float laidUpTo = 0.0f;
    /// Whether the laid pieces are on.
    bool piecesActive = false;
    /// Distances of the tutorial track's checkpoints, ascending (the pieces carry them).
    std::vector<float> checkPoints;
    /// The stretch last cleared of obstacles, from and to.
    float emptyFrom = 0.0f;
    float emptyTo = 0.0f;

    /// The generator in the loaded scenes, or null.
    static TrackController* Instance();
    /// Registers the first generator created.
    void Awake() override;

    /// The lateral coordinate of lane `trackIndex`.
    float GetTrackX(int trackIndex) const;
    /// The world point at lateral coordinate `x` and distance `z`.
    engine::Vector3 GetPosition(float x, float z) const;
    /// Lays endless track ahead of `characterZ`.
    void LayTrackPieces(float characterZ);
    /// Lays race track ahead of `characterZ`.
    void LayRacePieces(float characterZ);
    /// Turns every laid piece off.
    void DeactivateTrackPieces();
    /// The last checkpoint at or behind `z`; 0 (the track's start) when there is none.
    float GetLastCheckPoint(float z) const;
    /// Lays obstacle-free track from `z` over `distance`.
    void LayEmptyPieces(float z, float distance);
    /// Clears the laid pieces for a new track.
    void Restart(bool race);
};
