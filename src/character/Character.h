#pragma once

#include <string>
#include <vector>

#include "character/BasePlayer.h"
#include "run/SingleRaceHandleData.h"

namespace engine {
class Collider;
class ParticleSystem;
class Transform;
}  // namespace engine

class CharacterCamera;
class Helmet;
class OnTriggerObject;
class Revive;
class Running;
class TrackPieceEditor;

/// The player's runner: what its trigger capsule meets (pickups, obstacles, trains, water, volumes),
/// the stumbles and the two-stumble window, critical hits, checkpoints, and its own frame step (the
/// look-back cue and the forward speed back to the level speed).
class Character : public BasePlayer {
public:
    /// What kind of obstacle trigger the runner passed.
    enum class ObstacleType {
        JumpHighBarrier = 0,
        JumpTrain = 1,
        RollBarrier = 2,
        JumpBarrier = 3,
        None = 4
    };

    /// Trigger volumes of the elephant (also the helmet's kick volume) and of the coin magnets (set in
    /// the scene; may be absent).
    OnTriggerObject* elephantColliderTrigger = nullptr;
    OnTriggerObject* coinMagnetCollider = nullptr;
    OnTriggerObject* coinMagnetLongCollider = nullptr;
    /// Played by the helmet after an absorbed crash (set in the scene).
    engine::ParticleSystem* helmetCrashParticleSystem = nullptr;
    CharacterCamera* characterCamera = nullptr;
    Helmet* helmet = nullptr;
    Running* running = nullptr;
    /// The top of the last entered tube-rail volume minus 3.
    float tubrailMaxY = 0.0f;
    /// How long a stumble counts, in seconds.
    float stumbleDecayTime = 5.0f;
    /// When the runner last changed lane or started a run.
    float sameLaneTimeStamp = 0.0f;
    /// The look-back cue timing.
    float backRunInterval = 15.0f;
    float backRunStartTime = 10.0f;
    float backRunSameLaneTime = 5.0f;
    float nextTimeCanBackRun = 0.0f;
    bool isInsideTubrail = false;
    bool isInsideUnderpass = false;
    /// While set, sideways swipes are ignored.
    bool forceToOneway = false;
    bool isInOneway = false;
    bool isInspeedup = false;
    bool isStumbling = false;
    /// The tag of the last solid obstacle, water or hydrant hit.
    std::string lastHitTag;
    int lastObstacleTriggerTrackIndex = 0;
    ObstacleType lastObstacleTriggerType = ObstacleType::None;
    Revive* revive = nullptr;
    /// The train-jump samples: a jump from the ground casts a ray down every `trainJumpSampleLength`
    /// units and notes a train under it.
    bool startedJumpFromGround = false;
    bool trainJump = false;
    float trainJumpSampleLength = 10.0f;
    float trainJumpSampleZ = 0.0f;
    /// The volumes the runner is inside of each kind (each listed once; a few at most, so lists
    /// that keep their room rather than sets that allocate a node per volume entered).
    std::vector<engine::Collider*> tubrailColliders;
    std::vector<engine::Collider*> underpassColliders;
    std::vector<engine::Collider*> onewayColliders;
    std::vector<engine::Collider*> speedupColliders;
    /// The lane of the one-way corridor the runner is in, -1 for none.
    int onewayId = -1;

    /// The runner's own events; each type is named after its event.
    using OnEndStumbleDelegate = engine::Event<>;
    using OnHitByTrainDelegate = engine::Event<>;
    using OnFallIntoWaterDelegate = engine::Event<>;
    using OnHitByFireHydantDelegate = engine::Event<>;
    using OnJumpIfHitByTrainDelegate = engine::Event<>;
    using OnJumpOverTrainDelegate = engine::Event<>;
    using OnPassedObstacleDelegate = engine::Event<ObstacleType>;
    using OnRollGuardDelegate = engine::Event<>;
    using OnTutorialMoveBackToCheckPointDelegate = engine::Event<float>;
    using OnTutorialStartFromCheckPointDelegate = engine::Event<>;
    using OnSpeedUpStartDelegate = engine::Event<>;
    using OnSpeedUpEndDelegate = engine::Event<>;
    using OnSprintStartDelegate = engine::Event<>;
    using OnSprintEndDelegate = engine::Event<>;
    using OnEndlessSpeedUpStartDelegate = engine::Event<>;
    using OnEndlessSpeedUpEndDelegate = engine::Event<>;
    using OnBackRunDelegate = engine::Event<>;
    OnEndStumbleDelegate OnEndStumble;
    OnHitByTrainDelegate OnHitByTrain;
    OnFallIntoWaterDelegate OnFallIntoWater;
    OnHitByFireHydantDelegate OnHitByFireHydant;
    OnJumpIfHitByTrainDelegate OnJumpIfHitByTrain;
    OnJumpOverTrainDelegate OnJumpOverTrain;
    OnPassedObstacleDelegate OnPassedObstacle;
    OnRollGuardDelegate OnRollGuard;
    OnTutorialMoveBackToCheckPointDelegate OnTutorialMoveBackToCheckPoint;
    OnTutorialStartFromCheckPointDelegate OnTutorialStartFromCheckPoint;
    OnSpeedUpStartDelegate OnSpeedUpStart;
    OnSpeedUpEndDelegate OnSpeedUpEnd;
    OnSprintStartDelegate OnSprintStart;
    OnSprintEndDelegate OnSprintEnd;
    OnEndlessSpeedUpStartDelegate OnEndlessSpeedUpStart;
    OnEndlessSpeedUpEndDelegate OnEndlessSpeedUpEnd;
    OnBackRunDelegate OnBackRun;

    /// The player's runner in the loaded scenes, or null.
    static Character* Instance();
    /// Registers the first runner created.
    void Awake() override;
    /// The runner's own frame step.
    void Update() override;
    /// Forgets the registered instance.
    void OnDestroy() override;
    /// The controller's own contacts, which stand for the trigger capsule's only when the runner has
    /// no capsule relay (a bare runner); otherwise the capsule reports them once.
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    bool IsAboveGround() const;
    bool isStairing() const override;
    bool IsInsideTubrail() const { return isInsideTubrail; }
    bool IsInsideUnderpass() const { return isInsideUnderpass; }
    bool IsStumbling() const { return isStumbling; }
    void SetIsStumbling(bool value) { isStumbling = value; }
    bool IsInspeedup() const { return isInspeedup; }
    bool IsRunningOnGround() const;

    void Initialize() override;
    void OnCharacterColliderEnter(engine::Collider* collider) override;
    void OnCharacterColliderExit(engine::Collider* collider) override;
    engine::Routine ChangeTrackCoroutine(int move, float duration, bool norotation) override;
    using BasePlayer::Jump;
    void Jump() override;
    void HandleStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit,
                       StumbleVerticalHit verticalHit, const std::string& colliderName) override;
    void ChangeTrack(int movement, float duration, bool norotation) override;
    void Restart() override;
    using BasePlayer::Roll;
    void Roll() override;
    void NotifyOnLanding() override;
    /// Gravity, and the train-jump samples of a jump from the ground.
    void ApplyGravity() override;

    /// Towards the middle lane.
    void ChangeToMiddleTrack(float duration);
    /// Back to the last checkpoint (a crash on the tutorial track).
    void SetBackToCheckPoint(float zoomTime);
    /// Onto the last checkpoint of the current piece (the track pieces carry them).
    void MoveCharacterToRevivePosition();
    /// Starts or restarts the stumble window.
    void StartStumble();
    /// Ends the stumble window now.
    void StopStumble();
    /// Raises OnEndStumble only.
    void HandleEndStumble() { OnEndStumble.Invoke(); }
    /// Follows which laid track piece the runner is on.
    void CalcOnTrackPiece();
    /// Takes `piece` when it is set and differs from the current one.
    void ChangeOnTrackPiece(TrackPieceEditor* piece);
    /// Takes `tp` whatever it is.
    void ResetOnTrackPiece(TrackPieceEditor* tp) { OnTrackPiece = tp; }
    /// Moves the runner to where its animated model stands and zeroes the model's local pose.
    void ResetCharacterPosition();
    void ResetOneway();
    void ForceLeaveTubrail();
    /// The death fall: gravity only, never upwards.
    void MoveWithGravity();
    void FallIntoWater();
    void HitByFireHydrant();
    void HitByTrainSequence();
    /// Maps the last hit tag to a critical hit and raises it.
    void NotifyCriticalHit();
    /// The obstacle kind a trigger tag names.
    static ObstacleType ObstacleTypeByTag(const std::string& tag);
    /// The nearest of `child` and its ancestors that is a kickable object; `child` when none is.
    static engine::Transform* GetRoot(engine::Transform* child);
    /// A speed strip of a race starts or ends.
    void HandleSpeedupStart();
    void HandleSpeedupEnd();
    /// Records an input of the player's race (nothing outside a race).
    void RecordRaceInput(SingleRaceHandleData::Type type);
    /// The race energy sprint starts or ends.
    void HandleSprintStart();
    void HandleSprintEnd();
    /// A survived race hit: the base halo and the speed ramp's restart.
    void HandleOnHalo(engine::Transform* collider) override;
    /// Raises OnSpeedUpStart in a race, OnEndlessSpeedUpStart otherwise.
    void NotifyOnSpeedupStart();
    /// Each raises its event.
    void NotifyOnJumpOverTrain() { OnJumpOverTrain.Invoke(); }
    void NotifyOnJumpIfHitByTrain() { OnJumpIfHitByTrain.Invoke(); }
    void NotifyOnHitByTrain() { OnHitByTrain.Invoke(); }
    void NotifyOnFallIntoWater() { OnFallIntoWater.Invoke(); }
    void NotifyOnHitByFireHydant() { OnHitByFireHydant.Invoke(); }
    void NotifyOnSprintStart() { OnSprintStart.Invoke(); }
    void NotifyOnSprintEnd() { OnSprintEnd.Invoke(); }
    void NotifyOnSpeedupEnd() { OnSpeedUpEnd.Invoke(); }
    void NotifyOnEndlessSpeedupEnd() { OnEndlessSpeedUpEnd.Invoke(); }
    void NotifyOnTutorialMoveBackToCheckPoint(float duration) {
        OnTutorialMoveBackToCheckPoint.Invoke(duration);
    }
    void NotifyOnTutorialStartFromCheckPoint() { OnTutorialStartFromCheckPoint.Invoke(); }
    /// Sets the volume flags from the volumes the runner is inside of (after the elephant mount).
    void RefreshVolumeFlags();
    /// The helmet bounces the runner out of water.
    void OnJumpFromWater();
    /// A revive: the runner's routines stop and the stumble ends.
    void HandleRevive();
    /// The look-back cue: the next one waits `backRunInterval` seconds.
    void HandleBackRun();

protected:
    bool ElephantActive() const override;

private:
    engine::Routine StumbleWindow();
    /// The stumble window itself, holding the runner weakly: its host is the run controller.
    static engine::Routine StumbleWindowOf(engine::Ref<Character> character, float seconds);
    engine::Routine MoveToCheckPoint(float zoomTime, float newX, float newZ);
    void EnterVolume(engine::Collider* collider, const std::string& tag);
    bool ExitVolume(engine::Collider* collider, const std::string& tag);
    void HandleSolidHit(engine::Collider* collider, const std::string& name);
    void ReportSameLaneTime();

    engine::RoutineHandle stumbleRoutine_;
    bool eventsBound_ = false;
};
