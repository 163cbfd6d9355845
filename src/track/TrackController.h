#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "track/TrackCheckPoint.h"
#include "track/TrackPieceController.h"

class BasePlayer;
class City;
class Randomizer;
class SubScene;
class Track;
class TrackObject;
class TrackPieceEditor;

/// The scene component that lays the endless track ahead of the runner, city by city: it draws the
/// next piece from the candidate set, places it at the end of the laid track, switches it on over
/// the following frames, changes sub-scenes and cities, and removes the pieces left behind.
class TrackController : public engine::Behaviour {
public:
    /// The lay positions of one city stretch.
    struct TrackData {
        /// Local z at which the current city stretch began.
        float lastCityZ = 0.0f;
        /// Local z at which the current sub-scene began.
        float lastSubsceneZ = 0.0f;
        /// Local z of the end of the last city-transition piece.
        float lastPortalZ = 0.0f;
        /// World z at which the next piece is placed (the end of the laid track).
        float trackPieceZ = 0.0f;
        /// The track's own running length.
        float localTrackPieceZ = 0.0f;
        /// Local z at which the special city was last entered from this track.
        float lastSpecialZ = 0.0f;
        /// All six back to zero.
        void Reset() { *this = TrackData{}; }
    };
    /// A scene object and its world z when the record was made.
    struct SceneObjectWrapper {
        engine::GameObject* gameObject = nullptr;
        float z = 0.0f;
        int visit = 0;  // place in the walk, which breaks ties when sorting
    };
    /// A spawn point, its world z and its randomizer.
    struct SelectorWrapper {
        engine::GameObject* gameObject = nullptr;
        float z = 0.0f;
        Randomizer* Selector = nullptr;
        int visit = 0;  // place in the walk, which breaks ties when sorting
    };

    /// Every city track by city name, in the order they registered.
    std::vector<std::pair<std::string, Track*>> trackDict;
    /// Chance of entering the special city once the player has been shown one.
    float roofRate = 0.2f;
    Track* mainTrack = nullptr;
    Track* specialTrack = nullptr;
    Track* oldSpecialTrack = nullptr;
    Track* tempSpecialTrack = nullptr;
    /// The laid pieces, oldest first.
    std::vector<TrackPieceEditor*> activeTrackPieces;
    /// Scratch list of the clean-up pass.
    std::vector<TrackPieceEditor*> trackPiecesForDeactivation;
    /// True until the first piece of a run has been chosen.
    bool firstTrackPiece = true;
    TrackData mainTrackData;
    TrackData specialTrackData;
    float lastFlypackSpawnZ = 0.0f;
    float lastSpringJumpSpawnZ = 0.0f;
    /// Special-city entries since the last city change or restart.
    int allowSpecial = 0;
    /// The candidate set.
    TrackPieceController trackPieces;
    /// `City.order` of the city the next portal leads to.
    int nextTrackOrder = 0;
    /// The stretch of world z the last `LayEmptyPieces` cleared of obstacles (the helmet's crash and
    /// the revive clear the track ahead; the run checks read it).
    float emptyFrom = 0.0f;
    float emptyTo = 0.0f;

    TrackController();
    /// The scene's generator, found on first use; null when there is none.
    static TrackController* Instance();

    /// Registers itself and picks up the tracks already created.
    void Awake() override;
    /// Forgets itself as the instance.
    void OnDestroy() override;

    /// Adds a track under its city name; a name already present is ignored.
    void AddTrack(const std::string& cityName, Track* track);
    /// Removes the entry of that name.
    void RemoveTrack(const std::string& cityName);
    /// Forgets a track that goes away, wherever the generator holds it.
    void ForgetTrack(Track* track);
    /// Forgets a piece that goes away.
    void ForgetPiece(TrackPieceEditor* piece);

    /// Prepares a new run.
    void Restart(bool race);
    /// Lays track up to the current track's look-ahead.
    void LayTrackPieces(float characterZ);
    /// The lay loop.
    void LayTracksUpTo(float characterZ, float trackAheadDistance, bool isJetpack, bool isTransition);
    /// Lays the race pieces in order.
    void LayRacePieces(float characterZ);
    /// Lays jetpack pieces over the flight, then a landing piece; the distance from `characterZ` to
    /// the start of the landing piece.
    float LayJetpackPieces(float characterZ, float flyLength);
    /// Lays transition pieces in list order.
    void LayTransitionPieces(float characterZ);
    /// Lays one random transition-end piece.
    void LayTransitionEndPeice();
    /// Lays normal pieces (drawn without the candidate set) up to `characterZ + ahead`.
    void LayNormalPieces(float characterZ, float ahead);
    /// Places the piece at the end of the laid track and starts its activation.
    void LayTrackPiece(TrackPieceEditor* piece, bool race);
    /// Hides the obstacles of the laid pieces up to `characterZ + removeDistance`.
    void LayEmptyPieces(float characterZ, float removeDistance);
    /// Asks every laid piece to hide its obstacles up to `z`.
    void RemovePieceObstacles(float z);
    /// Removes the pieces that ended more than the clean-up distance behind the runner.
    void CleanupTrackPieces(float characterZ);
    /// Stops the generator's routines and deactivates every laid piece (the list stays).
    void DeactivateTrackPieces();

    /// Chooses the start city.
    void SetStartCity(bool race);
    /// Changes to the city of `nextTrackOrder`; the world z where it starts.
    float ChangeToNextCity(bool isContinue);
    /// Changes to `track`; the world z where it starts.
    float ChangeCity(Track* track, bool isContinue);
    /// Enters the special city `track`; false without one.
    bool ChangeToSpecialCity(Track* track);
    /// Enters sub-scene `subId` of the current track.
    void ChangeSubscene(int subId);

    /// The special track while one is set, else the main track.
    Track* currentTrack() const { return specialTrack != nullptr ? specialTrack : mainTrack; }
    /// The lay positions of the current track.
    TrackData& currentTrackData() { return specialTrack != nullptr ? specialTrackData : mainTrackData; }
    SubScene* GetCurrentSubScene() const;
    City* GetCurrentCity() const;
    bool AllowFlypack() const;
    /// Whether a flight can be laid from where the track is laid now: its candidate source holds
    /// jetpack pieces and a landing piece.
    bool CanLayFlight() const;
    int NumberOfTracks() const;
    /// The world position of lane coordinate x and z.
    engine::Vector3 GetPosition(float x, float z) const;
    float GetTrackX(int trackIndex) const;
    float GetTrackSpacing() const;
    /// The tutorial piece's last checkpoint z not beyond `characterZ`; 0 (logged) off the tutorial.
    float GetLastCheckPoint(float characterZ);
    /// The first checkpoint at or ahead of `characterZ` on the laid pieces; false when none.
    bool GetNextCheckPoint(float characterZ, TrackCheckPoint& out) const;
    /// Puts the runner at z = over + 90 in its lane: its track z and its transform.
    void SetCharacterPosition(BasePlayer* character, float over);
    /// Puts an object at z = over + 90, keeping its place across the track.
    void SetCharacterPosition(engine::Transform* character, float over);
    /// Shows the main city's sky at `rate` through the start-up assets.
    void SetSkyBg(float rate);
    /// True when the object's layer is not 16.
    static bool IsLowPriority(const engine::GameObject* obj);

    void SetLastFlypackSpawnZ(float z) { lastFlypackSpawnZ = z; }
    void SetLastSpringJumpSpawnZ(float z) { lastSpringJumpSpawnZ = z; }
    const std::vector<TrackPieceEditor*>& ActiveTrackPieces() const { return activeTrackPieces; }
    bool IsRunningOnTutorialTrack() const { return isRunningOnTutorialTrack; }
    void SetIsRunningOnTutorialTrack(bool value) { isRunningOnTutorialTrack = value; }

    /// The randomizing routine of a laid piece (nested in the placing routine).
    engine::Routine PerformRecursiveRandomizer(engine::GameObject* parent, bool sortSpawnUpgrades);
    /// The placing routine after its first step: randomizing, then the track objects one a frame.
    engine::Routine LayTrackPieceAsync(TrackPieceEditor* trackPiece, bool race);

    static bool Compare(const SelectorWrapper& x, const SelectorWrapper& y) { return x.z < y.z; }
    static bool Compare(const TrackObject* x, const TrackObject* y);
    /// Layer 16 first, then by z.
    static bool Compare(const SceneObjectWrapper& x, const SceneObjectWrapper& y);

private:
    bool IsLaid(const TrackPieceEditor* piece) const;
    void PlacePiece(TrackPieceEditor* piece, bool race);
    TrackPieceEditor* OrdinaryDraw(float characterZ, bool& entered);
    void ComputeChangeFlags(bool& changeEnvEnable, bool& forceChangeEnv, bool& changeCityEnable,
                            bool& forceChangeCity);
    bool TryEnterSpecialCity();
    void LeaveSpecialCity();
    TrackPieceEditor* MarathonPiece(TrackPieceEditor* drawn, float characterZ);
    void DeactivateAll();
    void PrepareRacePieces(const SubScene* subScene);
    void ReportNothingToLay(const std::string& why);
    Track* FindTrack(bool (*match)(const City&, const void*), const void* ctx) const;

    bool isRunningOnTutorialTrack = false;
    bool reportedNothingToLay = false;
    // Scratch of the activation; kept to spare the lay routine allocations.
    std::vector<engine::GameObject*> objectsToVisit;
    // Lists the randomizing routines borrow and give back: several run at once, and reusing their
    // room spares laying a piece its allocations.
    std::vector<std::vector<SceneObjectWrapper>> spareActivations;
    std::vector<std::vector<SelectorWrapper>> spareSpawnPoints;
};
