#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "track/TrackCheckPoint.h"

class TrackPieceEditor;

/// On a piece with alternative bridges: gives the piece's checkpoints the lane of the bridge that
/// is present after a lay.
class Bridge : public engine::Behaviour {
public:
    /// The checkpoints that go with one bridge of a single-bridge piece.
    struct CheckPointList {
        /// The transforms whose lanes the checkpoints take, one per checkpoint.
        std::vector<engine::Transform*> muiqaos;
        std::vector<TrackCheckPoint> checkPoints;
    };

    std::vector<engine::Transform*> bridges;
    /// The piece, taken when the component starts.
    TrackPieceEditor* tp = nullptr;
    bool isSingle = false;
    std::vector<CheckPointList> checkPoints;
    engine::GameObject* muqiao = nullptr;

    /// Takes the piece.
    void Start() override;
    /// Sets the lanes of the piece's checkpoints from the bridges present.
    void Reset();
    /// The lane of world x: floor(x / 20) + 1.
    static int LaneOf(float x);
};
