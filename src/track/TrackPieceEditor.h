#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RecycledAllocator.h"
#include "engine/math/Vector3.h"
#include "track/TrackCheckPoint.h"
#include "track/TrackPieceType.h"

namespace engine {
class Camera;
class PlayableDirector;
}  // namespace engine
class TrackObject;
class Track;

/// The component on a track piece's root: its kind, length, weight and distance window, the hiding
/// of its obstacles and the tutorial checkpoints. Pieces register with their city's track at
/// creation and are moved into place each time they are laid.
class TrackPieceEditor : public engine::Behaviour {
public:
    /// The piece's identifier.
    int key = 0;
    /// `order` of the sub-scene the piece belongs to.
    int subscene = 0;
    TrackPieceType trackPieceType = TrackPieceType::Normal;
    /// Length; the generator advances by it.
    float zSize = 40.0f;
    /// Weight in the draw.
    int probability = 1;
    /// Local track distance from which the piece may be drawn (normal pieces).
    float zMinimum = 0.0f;
    /// Whether `zMaximum` applies.
    bool zMaximumActive = false;
    /// Local track distance after which the piece drops out.
    float zMaximum = 0.0f;
    /// Respawn points of the tutorial piece, by `Z` ascending.
    std::vector<TrackCheckPoint> CheckPoints;
    /// Every track object of the piece, inactive ones included, by world z once ordered.
    std::vector<TrackObject*> objects;
    /// Where a hidden obstacle stood, and a handle that tells whether it still exists.
    struct HiddenPlace {
        engine::Transform* key = nullptr;
        engine::Ref<engine::Transform> handle;
        engine::Vector3 localPosition;
    };
    /// Obstacles moved out of sight, with the local position each had (a few per piece: a list
    /// that keeps its room, where a map would allocate at each hit).
    std::vector<HiddenPlace> hiddenObstacles;
    /// A piece on which the thief acts.
    bool isThiefPiece = false;
    /// How long a thief piece is held back after the runner reached it.
    float thiefPieceSpace = 15000.0f;
    /// A revive here puts the runner at the checkpoint's z.
    bool isNoBridgePiece = false;
    /// The piece's cut-scene player, or null.
    engine::PlayableDirector* playableDirector = nullptr;
    /// The camera the cut-scene drives, or null; switched off when the piece is deactivated.
    engine::Camera* camera = nullptr;
    /// The marathon event never replaces this piece.
    bool cantReplaceByMarathon = false;
    /// The sequence binding has been made.
    bool hasInited = false;

    /// Registers the piece with its track and silences its randomizers.
    void Awake() override;
    /// Leaves its track.
    void OnDestroy() override;

    /// The component itself.
    TrackPieceEditor* TrackPiece() { return this; }
    /// Its transform.
    engine::Transform* Model() const { return transform(); }
    /// Whether `objects` is sorted by world z.
    bool ObjectsOrdered() const { return objectsOrdered; }
    /// Sorts `objects` by world z ascending once.
    void OrderObjects();

    /// Prepares the cut-scene once: its "Character" animation outputs drive the runner's model.
    void Init();
    /// Fires the deactivate event of every track object, stops the cut-scene and switches its camera
    /// off.
    void Deactivate();
    /// Hides one obstacle (not on layer 16).
    void DeactivateObstacle(engine::Transform* t);
    /// Puts a hidden obstacle back and forgets it (not on layer 16).
    void ActivateObstacle(engine::Transform* t);
    /// Hides the marked obstacles whose leading z is below `maxZ`.
    void DeactivateObstacles(float maxZ);
    /// Puts every hidden obstacle back and empties the record.
    void RestoreHiddenObstacles();
    /// Whether `t` is hidden by this piece.
    bool IsHidden(const engine::Transform* t) const;
    /// Room in the record for every obstacle of the piece, so that hiding one in a run allocates
    /// nothing.
    void ReserveHiddenObstacles();
    /// Whether `t`, or an obstacle it is part of, is hidden by the track piece it belongs to.
    static bool IsHiddenObstacle(const engine::Transform* t);
    /// Whether `t` or a descendant is a flying object of the helmet (false without a helmet).
    bool CheckFly(engine::Transform* t) const;
    /// Piece z <= z < piece z + zSize (world z).
    bool CheckIfOnTrackPiece(float z) const;
    /// The stored `Z` of the last checkpoint at or behind `characterZ` (the first one otherwise).
    float GetLastCheckPoint(float characterZ) const;
    /// The last checkpoint at or behind `characterZ` in world z (the first otherwise); null without any.
    const TrackCheckPoint* GetLastCheckPoint_Number(float characterZ) const;
    /// The first checkpoint at or ahead of `characterZ`, with its world z; false when there is none.
    bool GetNextCheckPoint(float characterZ, TrackCheckPoint& out) const;
    /// Holds a thief piece back for `thiefPieceSpace` from where the runner reached it.
    void OnRunnerReachedThiefPiece();

private:
    void Hide(engine::Transform* t);
    void DeactivateObstaclesIn(engine::Transform* parent, float maxZ);
    engine::Ref<Track> owner;
    bool objectsOrdered = false;
};
