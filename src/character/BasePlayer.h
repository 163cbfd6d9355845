#pragma once

#include <string>

#include "core/util/Variable.h"
#include "core/util/VariableBool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class CapsuleCollider;
class CharacterController;
class Collider;
class GameObject;
class Transform;
}  // namespace engine

class CharacterModel;
class IPickup;
class OnTriggerObject;
class PickupParticles;
class Game;
class Speed;
class TrackController;
class TrackPieceEditor;

/// The base of both runners: the lane model and its lane-change routine, gravity, jump and buffered
/// jump, roll and its squeeze of the runner's shapes, the forward step, the halo after a hit, the
/// classification of impacts and the runner events. It has no frame step of its own: the current
/// character state calls ApplyGravity, MoveForward and CheckInAirJump each frame.
class BasePlayer : public engine::Behaviour {
public:
    /// Where across an obstacle the runner meets it.
    enum class ImpactX { Left = 0, Middle = 1, Right = 2 };
    /// Where up the runner an obstacle meets it.
    enum class ImpactY { Upper = 0, Middle = 1, Lower = 2 };
    /// Where along an obstacle the runner meets it.
    enum class ImpactZ { Before = 0, Middle = 1, After = 2 };
    /// The side of a stumble.
    enum class StumbleHorizontalHit { Left = 0, LeftCorner = 1, Center = 2, RightCorner = 3, Right = 4 };
    /// The kind of a stumble.
    enum class StumbleType { Normal = 0, Bush = 1, Side = 2 };
    /// The height of a stumble.
    enum class StumbleVerticalHit { Upper = 0, Middle = 1, Lower = 2 };
    /// The direction of a lane change.
    enum class OnChangeTrackDirection { Left = 0, Right = 1 };
    /// The kind of a run-ending hit.
    enum class CriticalHitType { Train = 0, Barrier = 1, MovingTrain = 2, FallIntoWater = 3, None = 4 };

    /// The model's focus point.
    engine::Transform* focus = nullptr;
    /// The model's transform; yawed while changing lane.
    engine::Transform* characterRoot = nullptr;
    /// The runner's trigger capsule, may be absent.
    engine::CapsuleCollider* characterCollider = nullptr;
    /// The peak lean in degrees while changing lane.
    float characterAngle = 45.0f;
    /// The runner's character controller.
    engine::CharacterController* characterController = nullptr;
    /// The relay on the trigger capsule that reports what it meets.
    OnTriggerObject* characterColliderTrigger = nullptr;
    /// The runner's model.
    CharacterModel* characterModel = nullptr;
    /// The runner's forward speed.
    Speed* speed = nullptr;
    /// The runner's pickup effects; may be absent.
    PickupParticles* CharacterPickupParticleSystem = nullptr;
    /// Whether the runner stands on the ground.
    Variable<bool> IsGrounded{false};
    /// True while at least one holder squeezes the runner.
    VariableBool squeezeCollider;
    /// How far the runner may already be falling and still jump.
    float verticalSpeed_jumpTolerance = -30.0f;
    /// The lane: 0 left, 1 middle, 2 right.
    int trackIndex = 0;
    /// The lateral track coordinate (blended during a lane change).
    float x = 0.0f;
    /// The distance along the track.
    float z = 0.0f;
    /// Vertical speed, up positive.
    float verticalSpeed = 0.0f;
    /// The runner's height when last grounded.
    float lastGroundedY = 0.0f;
    /// The current jump height.
    float jumpHeight = 20.0f;
    /// Gravity in units per second squared.
    float gravity = 200.0f;
    /// The jump height of a run's start.
    float jumpHeightNormal = 20.0f;
    /// Below this vertical speed an ungrounded runner starts falling.
    float verticalFallSpeedLimit = -1.0f;
    /// A jump asked in the air, done at the next grounding.
    bool inAirJump = false;
    /// The width used by the side classification of impacts.
    float ColliderTrackWidth = 17.0f;
    /// The depth used by the front and back classification of impacts.
    float stumbleCornerTolerance = 15.0f;
    /// While true the runner ignores what it meets.
    bool stopColliding = false;
    bool ishaloing = false;
    bool isInSprint = false;
    /// Seconds a halo lasts.
    float haloDuration = 3.0f;
    /// Seconds of halo left.
    float haloTime = 0.0f;
    /// The unsqueezed shapes.
    engine::Vector3 characterColliderCenter;
    float characterColliderHeight = 0.0f;
    engine::Vector3 characterControllerCenter;
    float characterControllerHeight = 0.0f;
    /// The current lean yaw in degrees.
    float characterRotation = 0.0f;
    Game* game = nullptr;
    TrackController* trackController = nullptr;
    /// The continuous lane position (1.5 is half-way between the middle and the right lane).
    float trackIndexPosition = 0.0f;
    /// The lane being moved to.
    int trackIndexTarget = 0;
    /// The direction of the lane change under way (-1, 0, +1).
    int trackMovement = 0;
    /// A lane change queued in the same direction, 0 for none.
    int trackMovementNext = 0;
    bool isFalling = false;
    bool isJumping = false;
    bool isRolling = false;
    /// Edge detection of entering a thief piece of the track.
    bool currentIsThief = false;
    bool oldIsThief = false;
    /// The track piece the runner is on, or null.
    TrackPieceEditor* OnTrackPiece = nullptr;

    /// The runner events' types.
    using OnChangeTrackDelegate = engine::Event<OnChangeTrackDirection>;
    using OnHangtimeDelegate = engine::Event<>;
    using OnCriticalHitDelegate = engine::Event<CriticalHitType>;
    using OnJumpDelegate = engine::Event<>;
    using OnRollDelegate = engine::Event<>;
    using OnStumbleDelegate =
        engine::Event<StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string&>;
    using OnHaloStartDelegate = engine::Event<engine::GameObject*>;
    using OnHaloEndDelegate = engine::Event<>;
    using OnLandingDelegate = engine::Event<engine::Transform*>;

    /// A lane change starts.
    OnChangeTrackDelegate OnChangeTrack;
    /// The runner starts falling.
    OnHangtimeDelegate OnHangtime;
    /// A run-ending hit.
    OnCriticalHitDelegate OnCriticalHit;
    /// A jump starts.
    OnJumpDelegate OnJump;
    /// A roll is asked.
    OnRollDelegate OnRoll;
    /// A stumble.
    OnStumbleDelegate OnStumble;
    /// A halo starts, with the hit object or null.
    OnHaloStartDelegate OnHaloStart;
    /// A halo ends.
    OnHaloEndDelegate OnHaloEnd;
    /// The runner lands, with its transform.
    OnLandingDelegate OnLanding;

    /// Binds the runner: controller, rendering, model, collider shapes and change handlers.
    virtual void Initialize();
    /// A collider entered the runner's trigger capsule. Base: nothing.
    virtual void OnCharacterColliderEnter(engine::Collider* collider) { (void)collider; }
    /// A collider left the runner's trigger capsule. Base: nothing.
    virtual void OnCharacterColliderExit(engine::Collider* collider) { (void)collider; }
    /// Hands a pickup the runner reached (by its collider or the coin magnet's pull) its pickup call
    /// with the runner's pickup effects.
    void NotifyPickup(IPickup* pickup);
    /// The vertical step of one frame.
    virtual void ApplyGravity();
    /// The lane-change routine.
    virtual engine::Routine ChangeTrackCoroutine(int move, float duration, bool norotation);
    /// A jump, taken when not jumping and not rising.
    virtual void Jump();
    /// A stumble. Base: nothing.
    virtual void HandleStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit,
                               StumbleVerticalHit verticalHit, const std::string& colliderName);
    /// A lane change, queued when one in the same direction is under way.
    virtual void ChangeTrack(int movement, float duration, bool norotation);
    /// Puts the runner at the start of a run.
    virtual void Restart();
    /// A roll on the ground.
    virtual void Roll();
    /// Raises OnLanding with the runner's transform.
    virtual void NotifyOnLanding();
    /// A hit that starts or extends the halo.
    virtual void HandleOnHalo(engine::Transform* collider);
    /// Whether the runner is on stairs. Base: false.
    virtual bool isStairing() const { return false; }

    /// The forward step of one frame.
    void MoveForward();
    /// Does a buffered jump once the runner is grounded.
    void CheckInAirJump();
    /// A jump when grounded or `canJump`; otherwise buffered while falling.
    void Jump(bool canJump);
    /// A roll; from a height it pulls down at a fixed speed.
    void Roll(bool transitionFromHeight);
    /// Ends the roll (called by the rendering when the roll clip ends).
    void EndRoll();
    /// Starts a lane change at once, cutting off the one under way.
    void ForceChangeTrack(int movement, float duration, bool norotation);
    /// The take-off speed of a jump of the current height.
    float CalculateJumpVerticalSpeed() const;
    /// The take-off speed of a jump of `height`.
    float CalculateJumpVerticalSpeed(float height) const;
    /// The forward distance covered by a jump at `forwardSpeed`.
    float JumpLength(float forwardSpeed, float height) const;
    /// The world x of the runner's lane at distance 0.
    float GetTrackX() const;
    /// Where across `collider` the runner meets it.
    ImpactX GetImpactX(const engine::Collider* collider) const;
    /// Where up the runner `collider` meets it.
    ImpactY GetImpactY(const engine::Collider* collider) const;
    /// Where along `collider` the runner meets it.
    ImpactZ GetImpactZ(const engine::Collider* collider) const;
    /// The halo countdown (hosted on the run controller).
    engine::Routine StopHalo();
    /// The countdown itself: it holds the runner weakly, since its host outlives a runner that is
    /// destroyed while its halo runs (a ghost after its race).
    static engine::Routine StopHaloOf(engine::Ref<BasePlayer> player);

    void NotifyOnChangeTrack(OnChangeTrackDirection direction);
    void NotifyOnCriticalHit(CriticalHitType type);
    void NotifyOnHangtime();
    void NotifyOnJump();
    void NotifyOnRoll();
    void NotifyOnStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit,
                         StumbleVerticalHit verticalHit, const std::string& colliderName);
    void NotifyOnHaloStart(engine::GameObject* collider);
    void NotifyOnHaloEnd();

    /// Stops the runner's routines when the run ends.
    void DelegateIsInGame(const bool& isInGame);
    /// Squeezes or restores the runner's shapes.
    void DelegateSqueeze(bool squeeze);

    int TrackIndex() const { return trackIndex; }
    void SetInitialTrackIndex(int value) { initialTrackIndex = value; }
    bool IsJumping() const { return isJumping; }
    void SetIsJumping(bool value) { isJumping = value; }
    bool IsRolling() const { return isRolling; }
    bool IsFalling() const { return isFalling; }
    void SetIsFalling(bool value) { isFalling = value; }
    bool SqueezeCollider() const { return squeezeCollider.Value(); }
    TrackPieceEditor* GetOnTrackPiece() const { return OnTrackPiece; }
    void SetOnTrackPiece(TrackPieceEditor* piece) { OnTrackPiece = piece; }

    /// Unbinds the change handlers.
    void OnDisable() override;

protected:
    /// Whether the elephant mount is active (it keeps the runner from landing and changes its events).
    virtual bool ElephantActive() const { return false; }
    /// The runner's capsule in world space (the trigger capsule, else the controller).
    bool RunnerBounds(engine::Vector3& min, engine::Vector3& max) const;

    /// The lane of a run's start.
    int initialTrackIndex = 1;

private:
    bool bound_ = false;
    engine::Ref<OnTriggerObject> boundTrigger_;
};
