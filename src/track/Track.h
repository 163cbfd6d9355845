#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class City;
class SubScene;
class TrackPieceEditor;

/// The component on a city scene's root: the city's description, its lanes and its sub-scenes with
/// their pieces (the pieces beneath the root register themselves).
class Track : public engine::Behaviour {
public:
    /// The name the city description is loaded and the track registered under.
    std::string cityName;
    /// Marker of the left lane edge.
    engine::Transform* trackLeft = nullptr;
    /// Marker of the right lane edge.
    engine::Transform* trackRight = nullptr;
    /// Lane count.
    int numberOfTracks = 3;
    /// How far behind the runner a piece must end before it is removed.
    float cleanUpDistance = 2000.0f;
    /// How far ahead of the runner the track is laid.
    float aheadDistance = 700.0f;
    /// The loaded description; null when it failed to load (the track is then never chosen).
    std::unique_ptr<City> city;
    /// Distance between neighbouring lanes.
    float trackSpacing = 0.0f;
    /// The sub-scenes by key.
    std::map<int, SubScene*> subScenes;
    /// Key of the current sub-scene.
    int currentSubSceneId = 0;

    Track();
    ~Track() override;

    /// Sets the track up (also done on the first piece that registers first).
    void Awake() override;
    /// Leaves the generator.
    void OnDestroy() override;

    /// Restarts every sub-scene (pieces parked at height -1000), then the current key is 0.
    void Restart();
    /// Adds the piece to the sub-scene named by its `subscene` (logged when there is none).
    void AddToChunks(TrackPieceEditor* piece);
    /// Forgets a piece that goes away.
    void RemoveFromChunks(TrackPieceEditor* piece);
    /// Moves the root to world (order x 500, 0, 0).
    void SetTrackPosition();
    /// The sub-scene with that key; the current one (logged) for a missing key.
    SubScene* GetSubSceneByName(int subOrder);
    /// The current sub-scene (null without sub-scenes).
    SubScene* CurrentSubScene() const;
    /// Sub-scene 0 (null without it).
    SubScene* DefaultSubscene() const;
    /// The description.
    City* GetCity() const { return city.get(); }
    /// The current key, or with `force` the next key when the map holds it.
    int GetSubsceneId(bool force) const;
    /// The current sub-scene's `allowFlypack`.
    bool AllowFlypack() const;
    /// For a known key: sets and returns (key + 1) modulo the sub-scene count; else the current key.
    int ChangeToNextSubScene(int subOrder);
    /// The next valid sub-scene after the current one; `order` is false when once-only sub-scenes
    /// were skipped, and the current key then becomes the last one skipped.
    SubScene* GetNextSubScene(bool& order);
    /// `trackLeft`'s world position + (x, 0, z).
    engine::Vector3 GetPosition(float x, float z) const;
    /// The world x of lane `trackIndex`.
    float GetTrackX(int trackIndex) const;
    /// The distance between neighbouring lanes.
    float GetTrackSpacing() const { return trackSpacing; }
    /// Makes the city's music the in-game loop: played at once for a start, else faded in.
    void ChangeBackgroundMusic(bool start);

private:
    void Create();
    bool created = false;
};
