#pragma once

#include <array>
#include <memory>
#include <vector>

#include "character/CharacterState.h"
#include "core/profile/PropType.h"
#include "engine/core/Event.h"

namespace engine {
class CharacterController;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

struct ActiveProp;
class Character;
class CharacterCamera;
class Game;
class IPickup;
class InAirCoinsManager;
class TrackController;

/// The jetpack: the runner climbs to a flying height, flies along its lane over special track with a
/// trail of coins in the air, and lands on a landing piece. The paid head start is the same flight,
/// faster and longer, with three groups of pickups above the landing piece.
class Flypack : public CharacterState {
public:
    /// True while a flight runs.
    bool isActive = false;
    float smoothCameraXDuration = 0.05f;
    float ySmoothDuration = 0.5f;
    /// A pickup flight flies at the level speed times this.
    float speedup = 2.0f;
    /// The flight's height above the track.
    float flyHeight = 105.0f;
    /// Above this height an underground section's ceiling breaks.
    float hitCeilingZPosition = 10.0f;
    /// The broken ceiling (scene data).
    engine::ParticleSystem* ceilingBrickExpolsion = nullptr;
    /// Distance between the end of the climb and the first coin.
    float coinOffset = 200.0f;
    /// Seconds of the climb.
    float flyAheadDuration = 1.5f;
    /// The flight ends this far (times the normalised speed) before the landing piece.
    float stopBeforeLandingChunkDistance = 50.0f;
    /// A lane change lasts this divided by the current speed.
    float characterChangeTrackLength = 60.0f;
    /// Whether the flight is a head start.
    bool headStart = false;
    /// One group of head-start pickups (scene data).
    engine::GameObject* TurboHeadstartPickupPrefab = nullptr;
    /// The power-up of this flight: jetpack for a pickup, head sprint for the head start.
    PropType powerType = PropType::flypack;
    /// The timer record of the flight.
    std::shared_ptr<ActiveProp> Powerup;
    InAirCoinsManager* coinsManager = nullptr;
    /// Camera blend time at the landing.
    float flyAfterDuration = 0.2f;
    Character* character = nullptr;
    CharacterCamera* characterCamera = nullptr;
    engine::Transform* characterCameraTransform = nullptr;
    engine::CharacterController* characterController = nullptr;
    engine::Transform* characterTransform = nullptr;
    Game* game = nullptr;
    TrackController* trackController = nullptr;
    /// Values of the current flight.
    float extendedFlyDuration = 0.0f;
    float flyAheadDistance = 0.0f;
    float headStartDistance = 0.0f;
    float headStartSpeed = 0.0f;
    float flypackDistance = 0.0f;
    float flypackSpeed = 0.0f;
    float startTime = 0.0f;
    float realStartTime = 0.0f;
    /// The pickups of each head-start group, in child order.
    std::vector<std::vector<IPickup*>> pickupLists;
    /// The three groups made from the template.
    std::array<engine::GameObject*, 3> TurboHeadstartPickups{};
    engine::Event<bool> OnStart;
    engine::Event<> OnStop;
    engine::Event<> OnDeactivateTurboHeadstart;
    /// Fired while a head-start flight nears its end: the head-start buttons go away.
    engine::Event<> OnHidTurboHeadstartButtons;

    /// The state in the loaded scenes, or null.
    static Flypack* Instance();
    void Awake() override;
    /// Takes its references, makes the head-start groups and listens for the stage menu.
    void Start() override;
    void OnDestroy() override;

    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }
    /// Replaced before its landing: collisions, the collider and the attachments come back.
    void Leave() override;
    /// A landing piece laid at z: the head start's three groups wait above it, each offering a
    /// different slot.
    void PlacePickups(float z);
    /// Clears the head-start flag and the flight, and gives back the coins in the air.
    void Reset();
    /// Hides the three groups.
    void ResetPickups();
    void NotifyOnStart(bool isHeadstart) { OnStart.Invoke(isHeadstart); }
    void NotifyOnStop() { OnStop.Invoke(); }

private:
    void TakeReferences();
    void MakeGroups();
    /// The camera, the meters and the track of one flight frame.
    void FrameEnd(float progress, float dt);
    /// Collisions and the collider on, the attachments on.
    void Restore();
    Game* listened_ = nullptr;
    bool groupsMade_ = false;
};
