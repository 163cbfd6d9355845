#pragma once

#include "character/CharacterState.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine

class Character;
class CharacterCamera;
class Game;
class TrackController;

/// The boost of a speed-up zone: the runner, pinned to its lane's ground, shoots ahead at a fixed
/// extra speed for a moment, then runs a fixed distance while the extra speed follows a curve, and
/// runs on. The attachments run on beside it, and a crash is an ordinary crash.
class SpeedUp : public CharacterState {
public:
    /// A lane change lasts this divided by the level speed.
    float characterChangeTrackLength = 30.0f;
    /// The share of `maxSpeed` still added, over the fraction of `totalDistance` covered.
    engine::AnimationCurve speedCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    /// The full extra speed.
    float maxSpeed = 150.0f;
    /// Seconds of the first phase at the full extra speed.
    float speedupAheadDuration = 1.0f;
    /// Length of the second phase.
    float totalDistance = 300.0f;
    /// The extra speed now.
    float extraSpeed = 0.0f;
    /// Fired when a boost starts and when it stops.
    engine::Event<> OnStart;
    engine::Event<> OnStop;
    Character* character = nullptr;
    CharacterCamera* characterCamera = nullptr;
    engine::Transform* characterCameraTransform = nullptr;
    engine::CharacterController* characterController = nullptr;
    engine::Transform* characterTransform = nullptr;
    TrackController* trackController = nullptr;
    Game* game = nullptr;
    /// Read and written by others; the state itself does not read it.
    bool ByHelmet = false;

    /// The state in the loaded scenes, or null.
    static SpeedUp* Instance();
    void Awake() override;
    /// Takes its references and listens for the stage menu.
    void Start() override;
    void OnDestroy() override;

    engine::Routine Begin() override;
    void HandleCriticalHit(bool isShake) override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return false; }
    /// Replaced before its end: the capsule stands up again and the stop event fires.
    void Leave() override;

    /// The stage menu ends the boost's look.
    void HandleOnStageMenu() { NotifyOnStop(); }
    void NotifyOnStart() { OnStart.Invoke(); }
    void NotifyOnStop() { OnStop.Invoke(); }

private:
    void TakeReferences();
    /// Pins the runner above its lane, moves the camera and lays track.
    void FrameEnd(float dt);
    void StandUp();
    bool boosting_ = false;
    Game* listened_ = nullptr;
};
