#pragma once

#include <map>
#include <vector>

#include "track/TrackPieceType.h"

class TrackPieceEditor;

/// One stage of a city with its own pieces.
class SubScene {
public:
    /// The pieces by kind, each list sorted by `zMinimum` ascending.
    using PieceMap = std::map<TrackPieceType, std::vector<TrackPieceEditor*>>;

    /// Sub-scene run after which a change is allowed (the largest int for never).
    int minLength = 0;
    /// Sub-scene run after which the change is forced (the largest int for never).
    int maxLength = 0;
    /// City changes may happen while this sub-scene is current.
    bool allowCityEnd = false;
    /// The flypack may spawn.
    bool allowFlypack = false;
    /// Visited at most once per city visit.
    bool once = false;
    /// The key within its track; pieces name it in their `subscene`.
    int order = 0;
    /// Its pieces.
    PieceMap trackPieces;

    /// Inserts the piece into its kind's list before the first piece whose `zMinimum` is not smaller.
    void AddToDict(TrackPieceEditor* piece);
    /// Forgets a piece that goes away.
    void RemoveFromDict(TrackPieceEditor* piece);
    /// Parks every piece at world height -1000, then `LastZ` = 0.
    void Restart();
    /// The pieces by kind.
    const PieceMap& TrackPieces() const { return trackPieces; }

    float LastZ() const { return lastZ; }
    void SetLastZ(float value) { lastZ = value; }
    /// False while a `once` sub-scene has been used.
    bool Valid() const { return valid; }
    void SetValid(bool value) { valid = value; }

private:
    float lastZ = 0.0f;
    bool valid = true;
};
