#pragma once

#include "character/CharacterState.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine

class Character;
class CharacterCamera;
class Game;
class TrackController;

/// The bounce pad's jump: a parabola whose height, length and start come from the pad.
class BoundJump : public CharacterState {
public:
    /// True while a bounce jump runs.
    bool isActive = false;
    float characterChangeTrackLength = 60.0f;
    /// Over this first fraction the height blends in from the start height.
    float fadeInPosition = 0.1f;
    /// The arc: its height, the part of it flown and its full length.
    float jumpHeight = 95.0f;
    float jumpDistance = 800.0f;
    float totalDistance = 800.0f;
    bool TransitionDownFirstUpdate = false;
    Character* character = nullptr;
    CharacterCamera* characterCamera = nullptr;
    engine::Transform* characterCameraTransform = nullptr;
    engine::CharacterController* characterController = nullptr;
    engine::Transform* characterTransform = nullptr;
    Game* game = nullptr;
    TrackController* trackController = nullptr;
    engine::Event<> OnStart;
    engine::Event<> OnStop;
    /// Where the arc starts.
    engine::Vector3 startPosition;

    /// The state in the loaded scenes, or null.
    static BoundJump* Instance();
    void Awake() override;
    void OnDestroy() override;

    /// The arc of the next jump.
    void SetBoundJumpData(float height, float distance, float total, const engine::Vector3& position);
    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }
    /// Replaced before its end: collisions, the shadow and the attachments come back.
    void Leave() override;
    /// Clears the active flag (the top menu).
    void Reset();
    void NotifyOnStart() { OnStart.Invoke(); }
    void NotifyOnStop() { OnStop.Invoke(); }

private:
    void TakeReferences();
};
