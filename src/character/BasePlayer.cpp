/*
 * Moves the runner along the track and tells listeners about jumps, rolls, landings, lane changes
 * and halos. The lane coroutine writes x, gravity and jumps set verticalSpeed, and MoveForward
 * turns x, z and that speed into one controller move per call. Initialize has to come first: it
 * binds the handlers and stores the capsule sizes that are put back after a roll, and OnDisable
 * undoes the bindings. The impact methods compare the runner with a collider to tell which part of
 * it was hit.
 */
#include "character/BasePlayer.h"

#include <algorithm>
#include <cmath>

#include "character/CharacterModel.h"
#include "character/RacePlayerRendering.h"
#include "core/util/pMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "run/Game.h"
#include "run/Speed.h"
#include "track/TrackController.h"
#include "track/TrackPieceEditor.h"
#include "track/objects/IPickup.h"
#include "track/objects/OnTriggerObject.h"
#include "track/objects/PickupParticles.h"

using namespace engine;

namespace {

// Without a current track the generator's own fallback point.
Vector3 TrackPoint(const TrackController* track, float x, float z) {
    if (track != nullptr) return track->GetPosition(x, z);
    return Vector3(x - 20.0f, 0.68f, z);
}

// Without a track the lanes lie at 0, 20 and 40, which TrackPoint's fallback shifts to -20, 0 and
// 20, so lane 1 is the middle one.
float TrackX(const TrackController* track, int index) {
    return track != nullptr ? track->GetTrackX(index) : static_cast<float>(index) * 20.0f;
}

int Tracks(const TrackController* track) {
    return track != nullptr ? track->NumberOfTracks() : 3;
}

}  // namespace

void BasePlayer::Initialize() {
    game = Game::Instance();
    if (game != nullptr) {
        // Each handler is removed before it is added, so calling Initialize again does not bind it
        // twice.
        game->IsInGame.OnChange.Remove(this, &BasePlayer::DelegateIsInGame);
        game->IsInGame.OnChange.Add(this, &BasePlayer::DelegateIsInGame);
    }
    squeezeCollider.OnChange.Remove(this, &BasePlayer::DelegateSqueeze);
    squeezeCollider.OnChange.Add(this, &BasePlayer::DelegateSqueeze);
    bound_ = true;
    trackController = TrackController::Instance();
    characterController = GetComponent<CharacterController>();
    if (speed == nullptr) speed = GetComponent<Speed>();
    if (auto* rendering = GetComponent<RacePlayerRendering>()) rendering->Initialize();
    characterModel = GetComponentInChildren<CharacterModel>(true);
    if (characterModel != nullptr) {
        focus = characterModel->focus;
        characterRoot = characterModel->transform();
    }
    CharacterPickupParticleSystem = GetComponentInChildren<PickupParticles>(true);
    if (characterCollider != nullptr) {
        characterColliderTrigger = characterCollider->GetComponent<OnTriggerObject>();
        if (characterColliderTrigger != nullptr) {
            characterColliderTrigger->UnRegisterOnEnterDelegate(this, &BasePlayer::OnCharacterColliderEnter);
            characterColliderTrigger->UnRegisterOnExitDelegate(this, &BasePlayer::OnCharacterColliderExit);
            characterColliderTrigger->RegisterOnEnterDelegate(this, &BasePlayer::OnCharacterColliderEnter);
            characterColliderTrigger->RegisterOnExitDelegate(this, &BasePlayer::OnCharacterColliderExit);
            // OnDisable unbinds through this reference and not through the plain pointer, which
            // could outlive the relay.
            boundTrigger_ = characterColliderTrigger;
        }
        // DelegateSqueeze puts these sizes back, so they have to be read while the capsule is not
        // squeezed.
        characterColliderCenter = characterCollider->center();
        characterColliderHeight = characterCollider->height();
    }
    if (characterController != nullptr) {
        characterControllerCenter = characterController->center();
        characterControllerHeight = characterController->height();
    }
}

void BasePlayer::NotifyPickup(IPickup* pickup) {
    if (pickup != nullptr) pickup->NotifyPickup(CharacterPickupParticleSystem);
}

void BasePlayer::OnDisable() {
    // Nothing to undo when Initialize has not run or the bindings are already gone.
    if (!bound_) return;
    // The controller may already be gone when the scene closes.
    if (Game* g = Game::Instance(); g != nullptr && g == game)
        g->IsInGame.OnChange.Remove(this, &BasePlayer::DelegateIsInGame);
    squeezeCollider.OnChange.Remove(this, &BasePlayer::DelegateSqueeze);
    // The capsule's relay may go first when the scene closes.
    if (OnTriggerObject* relay = boundTrigger_.Get()) {
        relay->UnRegisterOnEnterDelegate(this, &BasePlayer::OnCharacterColliderEnter);
        relay->UnRegisterOnExitDelegate(this, &BasePlayer::OnCharacterColliderExit);
    }
    boundTrigger_ = nullptr;
    bound_ = false;
}

void BasePlayer::ApplyGravity() {
    const bool grounded = characterController != nullptr && characterController->isGrounded();
    // The speed must be downward as well: just after a jump starts the controller may still report
    // ground, and that must not count as a landing. Gravity is added again below, so a standing
    // runner keeps a small downward speed and passes this test on the next frame too.
    if (verticalSpeed < 0.0f && grounded) {
        verticalSpeed = 0.0f;
        IsGrounded.SetValue(true);
        // Listeners hear of a landing only when it ends a jump or a fall, not on every frame of
        // running on the ground.
        if ((isJumping || isFalling) && !ElephantActive()) {
            isFalling = false;
            isJumping = false;
            IsGrounded.SetValue(true);
            NotifyOnLanding();
        }
    }
    const float dt = Time::deltaTime();
    if (isFalling && isStairing())
        verticalSpeed -= gravity * 20.0f * dt;
    else
        verticalSpeed -= gravity * dt;
    if (!grounded && !isFalling && verticalSpeed < verticalFallSpeedLimit && !isRolling && !isStairing() &&
        !ElephantActive()) {
        // The flag also closes the condition above, so hangtime is announced once per fall.
        // isJumping is not asked, so the way down from a jump becomes a fall too once it is fast
        // enough.
        isFalling = true;
        NotifyOnHangtime();
        IsGrounded.SetValue(false);
    }
}

void BasePlayer::MoveForward() {
    if (OnTrackPiece != nullptr) {
        currentIsThief = OnTrackPiece->isThiefPiece;
        // Reports only the step from an ordinary piece onto a thief piece; further thief pieces
        // directly after it stay silent.
        if (currentIsThief && !oldIsThief) OnTrackPiece->OnRunnerReachedThiefPiece();
        oldIsThief = currentIsThief;
    }
    const float dt = Time::deltaTime();
    const Vector3 p0 = transform()->position();
    const float forward = speed != nullptr ? speed->currentSpeed : 0.0f;
    // x and z are track coordinates, and TrackPoint gives their place in the world. Moving by the
    // difference from the present position also takes back any sideways drift.
    const Vector3 target = TrackPoint(trackController, x, z + forward * dt);
    Vector3 v = Vector3(0.0f, 1.0f, 0.0f) * verticalSpeed * dt;
    // On stairs a fixed push, not scaled by the frame time, keeps the runner on the stair surface.
    if (isStairing() && !isJumping) v = Vector3(0.0f, -250.0f, 0.0f);
    if (characterController != nullptr && characterController->enabled()) {
        // The track point's height is its lane marker's, not a move: the height comes from gravity and the
        // ground alone (adding it every frame made the runner hop without end).
        characterController->Move(Vector3(target.x - p0.x + v.x, v.y, target.z - p0.z + v.z));
    } else {
        // Without a working controller nothing moves the runner up or down: the track point's height
        // added every frame lifted it out of reach of the ground and the zones it runs through.
        transform()->SetPosition(Vector3(target.x, p0.y, target.z));
    }
    // Read back from where the runner really ended up: if a move towards 100.5 is stopped at
    // 100.2, the next frame aims from 100.2 and the runner does not slip ahead through the
    // obstacle.
    z = transform()->position().z;
    // p0.y is the height before this frame's move.
    if (characterController != nullptr && characterController->isGrounded()) lastGroundedY = p0.y;
}

// Lets a jump start shortly after the runner has left an edge. With a tolerance of -30, for
// instance, a runner in the air at -10 still jumps, while one at -40 does not.
void BasePlayer::Jump() {
    if (!isJumping && verticalSpeed <= 0.0f)
        Jump(verticalSpeed > verticalSpeed_jumpTolerance);
    else
        Jump(false);
}

void BasePlayer::Jump(bool canJump) {
    const bool grounded = characterController != nullptr && characterController->isGrounded();
    if (grounded || canJump) {
        isFalling = false;
        isJumping = true;
        IsGrounded.SetValue(false);
        NotifyOnJump();
        // Worked out after the listeners have been told, so a jump height they change already
        // counts for this jump.
        verticalSpeed = CalculateJumpVerticalSpeed();
    } else if (verticalSpeed < 0.0f) {
        // A press while falling is remembered for CheckInAirJump; one while still rising is
        // dropped.
        inAirJump = true;
    }
}

// Carries out the jump asked for in the air once the runner is on the ground, where Jump cannot
// refuse it.
void BasePlayer::CheckInAirJump() {
    if (characterController != nullptr && characterController->isGrounded() && inAirJump) {
        Jump();
        inAirJump = false;
    }
}

void BasePlayer::Roll() {
    Roll(false);
}

void BasePlayer::Roll(bool transitionFromHeight) {
    // A roll asked for during a roll changes neither the speed nor the squeeze, but listeners are
    // still told.
    if (!isRolling) {
        squeezeCollider.Add(this);
        // A roll in the air pulls the runner down as fast as a jump lifts it.
        verticalSpeed = transitionFromHeight ? -250.0f : -CalculateJumpVerticalSpeed();
        isRolling = true;
    }
    NotifyOnRoll();
}

void BasePlayer::EndRoll() {
    // The squeeze is given up before the push down, so that the push is made with the capsule the
    // runner goes on with.
    squeezeCollider.Remove(this);
    if (characterController != nullptr && characterController->enabled())
        characterController->Move(Vector3(0.0f, -2.0f, 0.0f));
    isRolling = false;
}

void BasePlayer::DelegateSqueeze(bool squeeze) {
    if (squeeze) {
        if (characterController != nullptr) {
            // A height of 4 around a centre at 2 reaches from 0 to 4, so the low capsule still
            // stands at the runner's feet.
            characterController->SetHeight(4.0f);
            characterController->SetCenter(Vector3(0.0f, 2.0f, characterControllerCenter.z));
        }
        if (characterCollider != nullptr) {
            // The hit capsule is centred at 4 instead and reaches from 2 to 6.
            characterCollider->SetHeight(4.0f);
            characterCollider->SetCenter(Vector3(0.0f, 4.0f, characterColliderCenter.z));
        }
        return;
    }
    if (characterController != nullptr) {
        characterController->SetHeight(characterControllerHeight);
        characterController->SetCenter(characterControllerCenter);
    }
    if (characterCollider != nullptr) {
        characterCollider->SetHeight(characterColliderHeight);
        characterCollider->SetCenter(characterColliderCenter);
    }
}

// A movement in the direction already under way is queued, and a second one only overwrites the
// first, so at most one lane change waits. Another direction cuts the running change off at once.
void BasePlayer::ChangeTrack(int movement, float duration, bool norotation) {
    if (movement != trackMovement)
        ForceChangeTrack(movement, duration, norotation);
    else
        trackMovementNext = movement;
}

void BasePlayer::ForceChangeTrack(int movement, float duration, bool norotation) {
    // Stops the lane change in progress. The halo's countdown is not touched, because it runs on
    // the game and not on the runner.
    StopAllRoutines();
    StartRoutine(ChangeTrackCoroutine(movement, duration, norotation));
}

Routine BasePlayer::ChangeTrackCoroutine(int move, float duration, bool norotation) {
    trackMovement = move;
    trackMovementNext = 0;
    // Counted from the lane being headed for, not from the last one reached: a runner on the way
    // from lane 1 to 2 who turns left goes back to lane 1.
    const int newTrackIndex = trackIndexTarget + move;
    // The duration is per lane, so a shorter way takes less time: turning back to lane 1 from
    // position 1.4 takes 0.4 of it.
    const float trackChangeIndexDistance = std::fabs(static_cast<float>(newTrackIndex) - trackIndexPosition);
    const float trackIndexPositionBegin = trackIndexPosition;
    const float startX = x;
    const float endX = TrackX(trackController, newTrackIndex);
    const float dir = newTrackIndex < trackIndexTarget ? -1.0f : 1.0f;
    const float startRotation = characterRotation;
    if (newTrackIndex < 0 || newTrackIndex >= Tracks(trackController)) co_return;
    if (!ElephantActive())
        NotifyOnChangeTrack(move >= 0 ? OnChangeTrackDirection::Right : OnChangeTrackDirection::Left);
    trackIndexTarget = newTrackIndex;
    float facter = 0.0f;
    while (facter <= 1.0f) {
        const float length = trackChangeIndexDistance * duration;
        // Nothing left to cover (a reversal right at the start) completes at once.
        facter = length > 0.0f ? facter + Time::deltaTime() / length : 2.0f;
        // The last step usually overshoots, and clamping makes the runner end exactly on the lane.
        // With a length of 0.2 s and frames of 0.06 s the factor goes 0.3, 0.6, 0.9, 1.2, and the
        // last counts as 1.
        const float a = Mathf::Clamp01(facter);
        trackIndexPosition =
            trackIndexPositionBegin + a * (static_cast<float>(newTrackIndex) - trackIndexPositionBegin);
        x = startX + a * (endX - startX);
        if (!norotation) {
            // The lean peaks half-way; a lean left over from a cut-off change fades linearly.
            characterRotation = pMath::Bell(facter) * dir * characterAngle + startRotation * (1.0f - a);
            if (characterRoot != nullptr)
                characterRoot->SetLocalRotation(
                    Quaternion::AngleAxis(characterRotation, Vector3(0.0f, 1.0f, 0.0f)));
        }
        co_await NextFrame();
    }
    trackMovement = 0;
    // trackIndex changes only on arrival, while trackIndexTarget has changed at the start; between
    // the two they differ.
    trackIndex = newTrackIndex;
    // ChangeTrack queues only a movement equal to the running one, so `move` is the queued
    // direction as well. Two presses to the right in lane 0 lead to lane 1 and then on to lane 2.
    if (trackMovementNext != 0) co_await ChangeTrackCoroutine(move, duration, norotation);
}

void BasePlayer::HandleStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit,
                               StumbleVerticalHit verticalHit, const std::string& colliderName) {
    (void)stumbleType;
    (void)horizontalHit;
    (void)verticalHit;
    (void)colliderName;
}

// Puts the runner at the start of the track. A lane change still running would go on writing x
// afterwards; DelegateIsInGame stops it when the run ends.
void BasePlayer::Restart() {
    trackIndex = trackIndexTarget = initialTrackIndex;
    x = TrackX(trackController, trackIndex);
    z = 0.0f;
    trackIndexPosition = static_cast<float>(trackIndex);
    trackMovement = trackMovementNext = 0;
    // Ends a squeeze left from a roll before the snap down, which should find the capsule at its
    // full size.
    squeezeCollider.Clear();
    // The track was just laid again under the runner: the snap onto it must see where its pieces are now.
    Physics::SyncTransforms();
    if (characterController != nullptr) characterController->Move(Vector3(0.0f, -5.0f, 0.0f));
    verticalSpeed = 0.0f;
    inAirJump = false;
    jumpHeight = jumpHeightNormal;
    isJumping = false;
    isRolling = false;
    IsGrounded.SetValue(false);
    lastGroundedY = 0.0f;
    if (speed != nullptr) speed->Intro();
}

void BasePlayer::NotifyOnLanding() {
    OnLanding.Invoke(transform());
}

void BasePlayer::HandleOnHalo(Transform* collider) {
    // Only the first hit starts a countdown and tells the listeners. With a duration of 5 s, a
    // second hit after 3 s sets the remaining 2 s back to 5, so the halo lasts 8 s in all.
    const bool running = ishaloing;
    haloTime = haloDuration;  // a new hit extends a running halo
    if (running) return;
    ishaloing = true;
    if (game == nullptr) game = Game::Instance();
    // Run by the game, since a lane change stops all of the runner's own routines and would end
    // the countdown with them.
    if (game != nullptr) game->StartRoutine(StopHalo());
    NotifyOnHaloStart(collider != nullptr ? collider->gameObject() : nullptr);
}

Routine BasePlayer::StopHalo() {
    return StopHaloOf(Ref<BasePlayer>(this));
}

// The game may keep this routine longer than the runner lives, so it holds a reference and asks it
// again after each frame.
Routine BasePlayer::StopHaloOf(Ref<BasePlayer> player) {
    for (;;) {
        BasePlayer* self = player.Get();
        if (self == nullptr) co_return;  // the runner is gone, and its halo with it
        if (!(self->haloTime > 0.0f)) break;
        self->haloTime -= Time::deltaTime();
        co_await NextFrame();
    }
    // No frame passes between the check in the loop and here, so the runner is still there.
    BasePlayer* self = player.Get();
    // Cleared before the listeners are told, so one of them can start a new halo with its own
    // countdown.
    self->ishaloing = false;
    if (self->speed != nullptr) self->speed->DeactivateHalo();
    self->NotifyOnHaloEnd();
}

float BasePlayer::CalculateJumpVerticalSpeed() const {
    return CalculateJumpVerticalSpeed(jumpHeight);
}

// The take-off speed that gravity uses up exactly at `height`: a height of 8 under a gravity of
// 100 needs sqrt(2 * 8 * 100) = 40.
float BasePlayer::CalculateJumpVerticalSpeed(float height) const {
    return std::sqrt(2.0f * height * gravity);
}

// Forward speed times the time in the air, up and down, on level ground. A take-off speed of 40
// under a gravity of 100 gives 0.8 s, so a runner at 50 covers 40.
float BasePlayer::JumpLength(float forwardSpeed, float height) const {
    return 2.0f * forwardSpeed * std::sqrt(2.0f * height * gravity) / gravity;
}

// Uses the lane last reached, so during a change it still gives the old one.
float BasePlayer::GetTrackX() const {
    return TrackPoint(trackController, TrackX(trackController, trackIndex), 0.0f).x;
}

// Prefers the hit capsule to the controller. When there is neither, it returns false and leaves
// `min` and `max` unset.
bool BasePlayer::RunnerBounds(Vector3& min, Vector3& max) const {
    const Collider* shape = characterCollider != nullptr ? static_cast<const Collider*>(characterCollider)
                                                         : static_cast<const Collider*>(characterController);
    if (shape == nullptr) return false;
    const Bounds b = shape->bounds();
    min = b.center - b.extents;
    max = b.center + b.extents;
    return true;
}

BasePlayer::ImpactX BasePlayer::GetImpactX(const Collider* collider) const {
    Vector3 rmin, rmax;
    if (collider == nullptr || !RunnerBounds(rmin, rmax)) return ImpactX::Middle;
    const Bounds b = collider->bounds();
    const double cmin = static_cast<double>(b.center.x) - b.extents.x;
    const double cmax = static_cast<double>(b.center.x) + b.extents.x;
    // The middle of the stretch where runner and collider overlap, measured from the collider's
    // left edge. For a collider from -9 to 9 and a runner from 5 to 11 it is 7 + 9 = 16; with a
    // ColliderTrackWidth of 18 the side zones are 5.94 wide, and 16 > 12.06 gives Right.
    const double m = (std::max<double>(rmin.x, cmin) + std::min<double>(rmax.x, cmax)) * 0.5 - cmin;
    const double w = static_cast<double>(ColliderTrackWidth) * 0.33;
    // Right is tested first, so it wins where both tests hold.
    if (m > (cmax - cmin) - w) return ImpactX::Right;
    if (m < w) return ImpactX::Left;
    return ImpactX::Middle;
}

BasePlayer::ImpactY BasePlayer::GetImpactY(const Collider* collider) const {
    Vector3 rmin, rmax;
    if (collider == nullptr || !RunnerBounds(rmin, rmax)) return ImpactY::Middle;
    const Bounds b = collider->bounds();
    const double cmin = static_cast<double>(b.center.y) - b.extents.y;
    const double cmax = static_cast<double>(b.center.y) + b.extents.y;
    const double height = static_cast<double>(rmax.y) - rmin.y;
    // Guards the division below against a runner without height.
    if (height <= 0.0) return ImpactY::Middle;
    const double m =
        ((std::max<double>(rmin.y, cmin) + std::min<double>(rmax.y, cmax)) * 0.5 - rmin.y) / height;
    // The overlap's middle is a share of the runner's height, so the answer is the part of the
    // runner that was hit. For a runner from 0 to 10, a collider from 0 to 3 gives 0.15, Lower,
    // and one from 7 to 20 gives 0.85, Upper.
    if (m < 0.33) return ImpactY::Lower;
    if (m < 0.66) return ImpactY::Middle;
    return ImpactY::Upper;
}

BasePlayer::ImpactZ BasePlayer::GetImpactZ(const Collider* collider) const {
    if (collider == nullptr) return ImpactZ::Middle;
    const Bounds b = collider->bounds();
    const float cmin = b.center.z - b.extents.z;
    const float cmax = b.center.z + b.extents.z;
    const float d = cmax - cmin;
    // Up to a length of 30 the whole rear half counts as After: on a collider from 100 to 120 that
    // is z above 110. A longer one has only its last stumbleCornerTolerance: with 15, a collider
    // from 100 to 200 gives Before below 115 and After above 185.
    const float back = d <= 30.0f ? d / 2.0f : stumbleCornerTolerance;
    // Tested before the front zone, so After wins where the two overlap.
    if (z > cmax - back) return ImpactZ::After;
    if (z < cmin + stumbleCornerTolerance) return ImpactZ::Before;
    return ImpactZ::Middle;
}

void BasePlayer::NotifyOnChangeTrack(OnChangeTrackDirection direction) {
    OnChangeTrack.Invoke(direction);
}

void BasePlayer::NotifyOnCriticalHit(CriticalHitType type) {
    OnCriticalHit.Invoke(type);
}

void BasePlayer::NotifyOnHangtime() {
    OnHangtime.Invoke();
}

void BasePlayer::NotifyOnJump() {
    OnJump.Invoke();
}

void BasePlayer::NotifyOnRoll() {
    OnRoll.Invoke();
}

void BasePlayer::NotifyOnStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit,
                                 StumbleVerticalHit verticalHit, const std::string& colliderName) {
    OnStumble.Invoke(stumbleType, horizontalHit, verticalHit, colliderName);
}

void BasePlayer::NotifyOnHaloStart(GameObject* collider) {
    OnHaloStart.Invoke(collider);
}

void BasePlayer::NotifyOnHaloEnd() {
    OnHaloEnd.Invoke();
}

// Acts only when a run ends: it stops a lane change under way and switches the controller on
// again, so that Restart can move the runner with it.
void BasePlayer::DelegateIsInGame(const bool& isInGame) {
    if (isInGame) return;
    StopAllRoutines();
    if (characterController != nullptr) characterController->SetEnabled(true);
    stopColliding = false;
}
