/*
 * Turns the runner's collider contacts, lane changes, jumps and checkpoint moves into state flags
 * and events on top of BasePlayer. A contact enters through OnCharacterColliderEnter, which sorts
 * it into volume, pickup, trigger or solid hit; HandleSolidHit then picks a bounce, a stumble or a
 * critical hit from the side that was struck. Volume flags follow sets of overlapped colliders,
 * and jumps and lane changes consult them. Stumbles run as one timed window hosted by Game.
 * Initialize must run before helmet and revive events reach this object, and lastHitTag must be
 * set before NotifyCriticalHit reads it.
 */
#include "character/Character.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "character/CharacterCamera.h"
#include "character/CharacterModel.h"
#include "character/Elephant.h"
#include "character/Helmet.h"
#include "character/Running.h"
#include "core/util/Layers.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/TasksManager.h"
#include "run/BaseGameManager.h"
#include "run/Game.h"
#include "run/RaceManager.h"
#include "run/Revive.h"
#include "run/Speed.h"
#include "run/ThiefMove.h"
#include "track/TrackController.h"
#include "track/TrackPieceEditor.h"
#include "track/objects/FlagObject.h"
#include "track/objects/IPickup.h"
#include "track/objects/KickObject.h"
#include "track/objects/OnTriggerObject.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/MatchIngameScreen.h"

using namespace engine;

namespace {

engine::Ref<Character> registered;

const bool registration = [] {
    ComponentRegistry::Register<Character>("Character")
        .Field("characterCollider", &Character::characterCollider)
        .Field("elephantColliderTrigger", &Character::elephantColliderTrigger)
        .Field("coinMagnetCollider", &Character::coinMagnetCollider)
        .Field("coinMagnetLongCollider", &Character::coinMagnetLongCollider)
        .Field("helmetCrashParticleSystem", &Character::helmetCrashParticleSystem)
        .Field("characterAngle", &Character::characterAngle)
        .Field("gravity", &Character::gravity)
        .Field("jumpHeightNormal", &Character::jumpHeightNormal)
        .Field("stumbleDecayTime", &Character::stumbleDecayTime)
        .Field("trainJumpSampleLength", &Character::trainJumpSampleLength);
    return true;
}();

// Keeps each collider once, so a repeated enter still needs only one exit to take it out.
void AddVolume(std::vector<Collider*>& volumes, Collider* collider) {
    if (std::find(volumes.begin(), volumes.end(), collider) == volumes.end()) volumes.push_back(collider);
}

// Returns whether the collider was in the set; ExitVolume leaves the flags alone when it was not.
bool RemoveVolume(std::vector<Collider*>& volumes, Collider* collider) {
    return std::erase(volumes, collider) > 0;
}

}  // namespace

Character* Character::Instance() {
    // Looks the character up when nothing is registered yet, for callers that come before its
    // Awake or after an earlier one was destroyed.
    if (!registered) registered = engine::Object::FindObjectOfType<Character>(true);
    return registered.Get();
}

void Character::Awake() {
    if (!registered) registered = this;
    lastHitTag.reserve(32);  // the longest tag is written in a run without growing it
    for (std::vector<Collider*>* volumes :
         {&tubrailColliders, &underpassColliders, &onewayColliders, &speedupColliders})
        volumes->reserve(4);
    // Lane changes queued one after the other run nested, a frame each.
    constexpr int kNestedLaneChanges = 32;
    // Both routines are listed because a lane change runs this override and, awaited inside it,
    // the one of BasePlayer.
    Routine::Prewarm(kNestedLaneChanges, [this] { return ChangeTrackCoroutine(0, 0.0f, false); });
    Routine::Prewarm(kNestedLaneChanges, [this] { return BasePlayer::ChangeTrackCoroutine(0, 0.0f, false); });
}

void Character::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
    // The stored pointers are only compared with the current instances before use: a helmet or
    // revive object that has been replaced is not touched.
    if (helmet != nullptr && Helmet::Instance() == helmet)
        helmet->OnJumpFromWater.Remove(this, &Character::OnJumpFromWater);
    if (revive != nullptr && Revive::Instance() == revive)
        revive->OnRevive.Remove(this, &Character::HandleRevive);
}

void Character::OnTriggerEnter(Collider* other) {
    // With a characterColliderTrigger set, this object's own trigger events are dropped;
    // OnTriggerExit follows the same rule so that enters and exits stay paired.
    if (characterColliderTrigger == nullptr) OnCharacterColliderEnter(other);
}

void Character::OnTriggerExit(Collider* other) {
    if (characterColliderTrigger == nullptr) OnCharacterColliderExit(other);
}

bool Character::IsAboveGround() const {
    return transform()->position().y > 20.0f;
}

bool Character::isStairing() const {
    return running != nullptr && running->inStair;
}

bool Character::IsRunningOnGround() const {
    return running != nullptr && running->currentRunPosition == Running::RunPositions::ground;
}

bool Character::ElephantActive() const {
    return Elephant::IsActive();
}

void Character::Initialize() {
    BasePlayer::Initialize();
    helmet = Helmet::Instance();
    running = Running::Instance();
    revive = Revive::Instance();
    characterCamera = CharacterCamera::Instance();
    if (helmet != nullptr) {
        // Removing before adding keeps a single subscription when Initialize runs more than once;
        // otherwise one water jump would call the handler twice.
        helmet->OnJumpFromWater.Remove(this, &Character::OnJumpFromWater);
        helmet->OnJumpFromWater.Add(this, &Character::OnJumpFromWater);
    }
    if (revive != nullptr) {
        revive->OnRevive.Remove(this, &Character::HandleRevive);
        revive->OnRevive.Add(this, &Character::HandleRevive);
    }
}

// ---- collisions ----

Character::ObstacleType Character::ObstacleTypeByTag(const std::string& tag) {
    if (tag == "JumpTrain") return ObstacleType::JumpTrain;
    if (tag == "RollBarrier") return ObstacleType::RollBarrier;
    if (tag == "JumpBarrier") return ObstacleType::JumpBarrier;
    if (tag == "JumpHighBarrier") return ObstacleType::JumpHighBarrier;
    return ObstacleType::None;
}

// Walks up from the child, itself included, to the nearest object with a KickObject or FlagObject.
// Without one the child is returned, so the result is null only for a null child.
Transform* Character::GetRoot(Transform* child) {
    for (Transform* t = child; t != nullptr; t = t->parent())
        if (t->GetComponent<KickObject>() != nullptr || t->GetComponent<FlagObject>() != nullptr) return t;
    return child;
}

// Records the volume in the set of its tag and raises the matching flag. Sets are needed because
// volumes can overlap: after entering A and B, leaving A still leaves B in the set and the flag
// up.
void Character::EnterVolume(Collider* collider, const std::string& tag) {
    if (tag == "Underpass") {
        AddVolume(underpassColliders, collider);
        isInsideUnderpass = true;
    } else if (tag == "Tubrail") {
        AddVolume(tubrailColliders, collider);
        isInsideTubrail = true;
        const Bounds b = collider->bounds();
        // The limit lies 3 below the top of the volume: a centre at y 20 with an extent of 15
        // gives 32. With several volumes the last one entered decides.
        tubrailMaxY = b.center.y + b.extents.y - 3.0f;
    } else if (tag == "OneWay") {
        AddVolume(onewayColliders, collider);
        isInOneway = true;
        // Turns the centre's x into a lane number in steps of 20: x -20 gives 0, x 0 gives 1 and x
        // 20 gives 2. floor is needed because a plain cast would round negative values towards
        // zero.
        onewayId = static_cast<int>(std::floor(collider->bounds().center.x / 20.0f)) + 1;
    } else if (tag == "Speedup") {
        // The collider is recorded only if the game accepts the speed-up. After a refusal its exit
        // finds nothing to remove and changes no flag.
        if (game != nullptr && game->StartSpeedUp()) {
            AddVolume(speedupColliders, collider);
            isInspeedup = true;
            if (characterCollider != nullptr) characterCollider->SetDirection(2);
        }
    }
}

// The result tells the caller whether the tag belongs to a volume, not whether a flag changed: a
// collider that was never recorded also returns true, which ends the exit handling.
bool Character::ExitVolume(Collider* collider, const std::string& tag) {
    std::vector<Collider*>* set = nullptr;
    if (tag == "Underpass")
        set = &underpassColliders;
    else if (tag == "Tubrail")
        set = &tubrailColliders;
    else if (tag == "OneWay")
        set = &onewayColliders;
    else if (tag == "Speedup")
        set = &speedupColliders;
    if (set == nullptr) return false;
    if (!RemoveVolume(*set, collider)) return true;
    // During the mount the flags hold; the sets keep following the runner so that the flags can be
    // put right when the mount ends.
    if (ElephantActive()) return true;
    const bool inside = !set->empty();
    if (tag == "Underpass") {
        isInsideUnderpass = inside;
    } else if (tag == "Tubrail") {
        isInsideTubrail = inside;
    } else if (tag == "OneWay") {
        isInOneway = inside;
        // Leaving the last one-way volume also drops the forced state. onewayId keeps its old
        // value here, which does no harm to ChangeTrackCoroutine, as that reads it only while
        // isInOneway is set.
        forceToOneway = inside;
    } else {
        isInspeedup = inside;
    }
    return true;
}

// Rebuilds the flags from the sets after a time in which ExitVolume left them unchanged.
// forceToOneway can only be kept or dropped here, since the sets do not tell whether it was ever
// raised.
void Character::RefreshVolumeFlags() {
    isInsideUnderpass = !underpassColliders.empty();
    isInsideTubrail = !tubrailColliders.empty();
    isInOneway = !onewayColliders.empty();
    forceToOneway = forceToOneway && isInOneway;
    if (!isInOneway) onewayId = -1;
    isInspeedup = !speedupColliders.empty();
}

// Sorts a new contact, and the order of the tests is the rule: race mode has its own branch and
// returns from it, volumes come before the stopColliding and mount checks, pickups before the
// mount's immunity, and obstacle hits last.
void Character::OnCharacterColliderEnter(Collider* collider) {
    if (collider == nullptr || game == nullptr || !game->IsInGame.Value()) return;
    GameObject* go = collider->gameObject();
    const std::string& name = go->name();
    const std::string& tag = go->tag();
    const Layers& layers = Layers::Instance();
    if (game->IsInRaceGame()) {
        // During a move back to a checkpoint stopColliding is set, so obstacles and pickups passed
        // on the way have no effect.
        if (stopColliding || go->layer() == layers.KeepOnHelmet) return;
        if (collider->isTrigger()) {
            if (auto* pickup = go->GetComponentInChildren<IPickup>()) {
                NotifyPickup(pickup);
                return;
            }
        }
        // In a race, a solid object outside the Default layer starts the halo, while triggers
        // there are told apart by object name. A running sprint ignores both speed strips.
        if (go->layer() != layers.Default) {
            if (!collider->isTrigger()) {
                HandleOnHalo(collider->transform());
            } else if (name == "speedup" && !isInSprint) {
                HandleSpeedupStart();
            } else if (name == "speeddown" && !isInSprint && speed != nullptr) {
                RecordRaceInput(SingleRaceHandleData::Type::StartSpeeddown);
                speed->ActivateLowSpeedInfo();
            } else if (name == "finishLine") {
                if (RaceManager* race = RaceManager::Instance()) race->HandleFinishRace();
            }
            return;
        }
        if (collider->isTrigger() && characterController != nullptr && characterController->isGrounded())
            IsGrounded.SetValue(true);
        return;
    }
    const bool volume = tag == "Underpass" || tag == "Tubrail" || tag == "Speedup" ||
                        (tag == "OneWay" && !game->IsInFlypackMode());
    // Handled before the checks below so that the sets also stay true to the runner's position
    // while stopColliding or the mount suppresses hits.
    if (volume) {
        EnterVolume(collider, tag);
        return;
    }
    if (stopColliding || go->layer() == layers.KeepOnHelmet) return;
    // Pickups are tested before the mount's immunity.
    if (collider->isTrigger()) {
        if (auto* pickup = go->GetComponent<IPickup>()) {
            if (pickup->canPickup) NotifyPickup(pickup);
            return;
        }
    }
    if (ElephantActive()) return;
    if (go->layer() == layers.Default) {
        if (collider->isTrigger() && characterController != nullptr && characterController->isGrounded())
            IsGrounded.SetValue(true);
        const ObstacleType type = ObstacleTypeByTag(tag);
        // Remembers the obstacle and the lane in which its trigger was entered;
        // OnCharacterColliderExit compares both to decide whether it was passed.
        if (collider->isTrigger() && type != ObstacleType::None) {
            lastObstacleTriggerType = type;
            lastObstacleTriggerTrackIndex = trackIndex;
        }
        return;
    }
    if (helmet != nullptr && Helmet::IsActive() && helmet->IsKickedInFly) {
        // HitCollider is good for one contact: the first touch clears it and is ignored, and a
        // second touch of the same collider goes through the normal tests.
        if (helmet->HitCollider == collider) {
            helmet->HitCollider = nullptr;
            return;
        }
        const bool bound = tag == "NoKicked" || tag == "HitLeftBoundSide" || tag == "HitRightBoundSide";
        const bool forced = tag == "ForceKicked";
        // While kicked in flight the runner passes through solid objects on the Hit layer and
        // through anything tagged ForceKicked. Lane bounds still count, and so does an object
        // whose root is tagged NoKicked, even if the tag is missing on the collider itself.
        if (!bound && (!collider->isTrigger() || forced) && (go->layer() == layers.Hit || forced) &&
            GetRoot(collider->transform())->gameObject()->tag() != "NoKicked")
            return;
    }
    if (collider->isTrigger()) {
        if (name == "ThiefMoveTrigger") {
            if (ThiefMove* thief = ThiefMove::instance()) thief->InitThiefMove();
        } else if (name == "bush") {
            HandleStumble(StumbleType::Bush, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower, name);
        } else if (name == "water") {
            // Stored first because NotifyCriticalHit derives the type of the hit from lastHitTag.
            lastHitTag = tag;
            FallIntoWater();
            NotifyCriticalHit();
        } else if (name == "FireHydrant") {
            lastHitTag = tag;
            HitByFireHydrant();
        } else {
            HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Middle,
                          name);
        }
        return;
    }
    HandleSolidHit(collider, name);
}

// Decides the outcome of a solid hit in three steps: contact along the side, contact with a corner
// during a lane change, and contact with the face. Lane bounds are dealt with first and only push
// the runner back, without a stumble.
void Character::HandleSolidHit(Collider* collider, const std::string& name) {
    GameObject* go = collider->gameObject();
    lastHitTag = go->tag();
    if (!game->IsInFlypackMode()) {
        if (lastHitTag == "HitLeftBoundSide") {
            // The push goes away from the bound that was hit: the left one sends the runner a lane
            // up, the right one a lane down.
            ChangeTrack(1, 0.2f, false);
            forceToOneway = true;
            return;
        }
        if (lastHitTag == "HitRightBoundSide") {
            ChangeTrack(-1, 0.2f, false);
            forceToOneway = true;
            return;
        }
    }
    const ImpactX ix = GetImpactX(collider);
    const ImpactY iy = GetImpactY(collider);
    const ImpactZ iz = GetImpactZ(collider);
    const Bounds b = collider->bounds();
    const float cx = b.center.x;
    const float rx = transform()->position().x;
    // True when the running lane change leads to the collider's centre. At x 5 with trackMovement
    // 1, a centre at x 20 counts and one at x 0 does not; an equal x counts even without a lane
    // change.
    const bool toward = rx == cx || (trackMovement == 1 && rx < cx) || (trackMovement == -1 && rx > cx);
    Vector3 rmin, rmax;
    // Uses the middle of the runner's bounds, or the plain z position if no bounds are to be had.
    const float runnerZ = RunnerBounds(rmin, rmax) ? (rmin.z + rmax.z) * 0.5f : z;
    // Tells whether the runner's middle has already passed the near face. For an obstacle centred
    // at z 100 with an extent of 10 the face is at 90, so a runner at 92 is past it and the
    // contact counts as one with the side.
    const bool front = runnerZ >= b.center.z - b.extents.z;
    const bool changing = trackMovement != 0;
    const bool movingTrain = go->tag() == "HitMovingTrain";
    const bool bounceOnly = go->layer() == Layers::Instance().HitBounceOnly;
    if (iz == ImpactZ::Middle || (iz == ImpactZ::Before && front && toward)) {
        if (game != nullptr) game->showBossCaught = true;
        // Sends the runner back to the lane it came from. Outside a lane change trackMovement is 0
        // and there is nothing to reverse.
        if (changing) ChangeTrack(-trackMovement, game->IsRunningOnTutorialTrack() ? 0.2f : 0.5f, false);
        if (ix == ImpactX::Right)
            HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Right, StumbleVerticalHit::Middle, name);
        else if (ix == ImpactX::Left)
            HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle, name);
        return;
    }
    // A corner was clipped in the middle of a lane change. Only a moving train makes this
    // critical; the corner stumble below follows in each of these cases.
    if (ix != ImpactX::Middle && changing) {
        if (iz == ImpactZ::Before && toward) {
            if (movingTrain) {
                HitByTrainSequence();
                NotifyCriticalHit();
            } else if (bounceOnly) {
                HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower,
                              name);
            } else {
                ForceChangeTrack(-trackMovement, 0.5f, false);
            }
        } else if (bounceOnly) {
            ForceChangeTrack(-trackMovement, 0.5f, false);
        }
        if (ix == ImpactX::Right)
            HandleStumble(StumbleType::Normal, StumbleHorizontalHit::RightCorner, StumbleVerticalHit::Middle,
                          name);
        else if (ix == ImpactX::Left)
            HandleStumble(StumbleType::Normal, StumbleHorizontalHit::LeftCorner, StumbleVerticalHit::Middle,
                          name);
        return;
    }
    // What remains are hits with ix Middle or without a lane change, and of these only contacts at
    // the front have an effect.
    if (iz != ImpactZ::Before) return;
    if (iy == ImpactY::Lower) {
        // A low obstacle makes the runner hop over it instead of ending the run. By v * v = 2 * g
        // * h, sqrt(16 * gravity) reaches a height of 8 whatever the gravity: 200 gives a speed of
        // about 56.6.
        verticalSpeed = std::sqrt(16.0f * gravity);
        HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower, name);
    } else if (movingTrain) {
        HitByTrainSequence();
        NotifyCriticalHit();
    } else {
        // The stumble is raised before the critical hit, so its listeners run first.
        HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center,
                      iy == ImpactY::Middle ? StumbleVerticalHit::Middle : StumbleVerticalHit::Upper, name);
        NotifyCriticalHit();
    }
}

// Mirrors the enter side: volumes first, so their sets shrink even under the mount, and the mount
// hides everything after that.
void Character::OnCharacterColliderExit(Collider* collider) {
    if (collider == nullptr) return;
    const std::string& tag = collider->gameObject()->tag();
    if (ExitVolume(collider, tag)) return;
    if (ElephantActive()) return;
    if (collider->isTrigger() && !isInSprint && game != nullptr && game->IsInRaceGame()) {
        const std::string& name = collider->gameObject()->name();
        if (name == "speedup") HandleSpeedupEnd();
        if (name == "speeddown" && speed != nullptr) {
            RecordRaceInput(SingleRaceHandleData::Type::EndSpeeddown);
            speed->DeactivateLowSpeedInfo();
        }
    }
    const ObstacleType type = ObstacleTypeByTag(tag);
    // An obstacle counts as passed only if its trigger is left in the lane where it was entered:
    // entering a JumpBarrier in lane 1 and leaving it in lane 2 does not match. OnRollGuard has no
    // such lane condition.
    if (type == lastObstacleTriggerType && trackIndex == lastObstacleTriggerTrackIndex)
        OnPassedObstacle.Invoke(type);
    if (type == ObstacleType::RollBarrier) OnRollGuard.Invoke();
}

// ---- race strips, sprint and halo ----

void Character::RecordRaceInput(SingleRaceHandleData::Type type) {
    // Does nothing outside a race, so the callers need no check of their own.
    if (game == nullptr || !game->IsInRaceGame()) return;
    if (RaceManager* race = RaceManager::Instance()) race->AddHandle(type);
}

// Each of the four below records its race input first.
void Character::HandleSpeedupStart() {
    RecordRaceInput(SingleRaceHandleData::Type::StartSpeedup);
    if (speed != nullptr) speed->ActivateHighSpeedInfo(false);
    NotifyOnSpeedupStart();
}

void Character::HandleSpeedupEnd() {
    RecordRaceInput(SingleRaceHandleData::Type::EndSpeedup);
    // The end is announced through a callback handed to speed, so its timing is up to speed;
    // without speed there is no announcement.
    if (speed != nullptr) speed->DeactivateHighSpeedInfo([this] { NotifyOnSpeedupEnd(); });
}

void Character::HandleSprintStart() {
    RecordRaceInput(SingleRaceHandleData::Type::StartSprint);
    if (speed != nullptr) speed->ActivateSprintSpeed(true);
    NotifyOnSprintStart();
    // Set after the notification, so code called by NotifyOnSprintStart still sees false. The end
    // is symmetrical: NotifyOnSprintEnd runs while the flag is still true.
    isInSprint = true;
}

void Character::HandleSprintEnd() {
    RecordRaceInput(SingleRaceHandleData::Type::EndSprint);
    if (speed == nullptr) return;
    speed->DeactivateSprintSpeed(
        [this] {
            NotifyOnSprintEnd();
            isInSprint = false;
        },
        true);
}

// Also accepts a null collider: the halo, the race record and the end of the energy sprint still
// take place, and only the search for the track piece is skipped.
void Character::HandleOnHalo(Transform* collider) {
    BasePlayer::HandleOnHalo(collider);
    RecordRaceInput(SingleRaceHandleData::Type::OnHalo);
    if (speed != nullptr) speed->ActivateHalo();
    if (UIScreenController* ui = UIScreenController::Instance()) {
        if (auto* display = dynamic_cast<MatchIngameScreen*>(ui->GetScreenFromCache("MatchIngameUI")))
            display->EndEnergySprint();
    }
    if (collider == nullptr) return;
    // Climbs to the nearest track piece above the obstacle and has that piece deactivate it;
    // pieces further up are not asked.
    for (Transform* t = collider->parent(); t != nullptr; t = t->parent()) {
        if (auto* piece = t->GetComponent<TrackPieceEditor>()) {
            piece->DeactivateObstacle(collider);
            break;
        }
    }
}

void Character::NotifyOnSpeedupStart() {
    if (game != nullptr && game->IsInRaceGame())
        OnSpeedUpStart.Invoke();
    else
        OnEndlessSpeedUpStart.Invoke();
}

// ---- critical hits ----

void Character::NotifyCriticalHit() {
    CriticalHitType type = CriticalHitType::None;
    if (lastHitTag == "HitTrain")
        type = CriticalHitType::Train;
    else if (lastHitTag == "HitBarrier")
        type = CriticalHitType::Barrier;
    else if (lastHitTag == "HitMovingTrain")
        type = CriticalHitType::MovingTrain;
    else if (lastHitTag == "FallIntoWater" || lastHitTag == "Ground")
        type = CriticalHitType::FallIntoWater;
    NotifyOnCriticalHit(type);
}

void Character::FallIntoWater() {
    if (Helmet::IsActive())
        NotifyOnJumpIfHitByTrain();
    else
        NotifyOnFallIntoWater();
}

// An active helmet turns the train hit into a jump, as FallIntoWater does for water. This method
// raises only that notification; its callers add NotifyCriticalHit afterwards, with or without a
// helmet.
void Character::HitByTrainSequence() {
    if (Helmet::IsActive())
        NotifyOnJumpIfHitByTrain();
    else
        NotifyOnHitByTrain();
}

void Character::HitByFireHydrant() {
    // Unlike water and trains, a hydrant has no effect at all on a runner with a helmet, and so
    // NotifyCriticalHit is called here and not by the caller.
    if (Helmet::IsActive()) return;
    NotifyOnHitByFireHydant();
    NotifyCriticalHit();
}

void Character::OnJumpFromWater() {
    isFalling = false;
    isJumping = true;
    // The speed for a rise of 60 under constant gravity, since v * v = 2 * g * h and 120 is 2 *
    // 60.
    verticalSpeed = std::sqrt(120.0f * gravity);
}

// ---- stumbles ----

void Character::HandleStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit,
                              StumbleVerticalHit verticalHit, const std::string& colliderName) {
    if (game == nullptr) game = Game::Instance();
    // In these modes a stumble is dropped entirely: no event is raised and no window starts.
    if (game != nullptr && (game->IsInRaceGame() || game->IsInFlypackMode() || game->IsInSpringJumpMode()))
        return;
    // Raised before the window restarts, so a listener sees whether an earlier stumble still counts.
    NotifyOnStumble(stumbleType, horizontalHit, verticalHit, colliderName);
    StartStumble();
}

void Character::StartStumble() {
    isStumbling = true;
    if (game == nullptr) game = Game::Instance();
    // The window is hosted by Game so that StopAllRoutines on this object does not end it; the
    // character is the host only when there is no game. The cast gives both branches of the
    // conditional one type.
    Behaviour* host = game != nullptr ? static_cast<Behaviour*>(game) : this;
    // One window: each stumble restarts it, so an older wait can never cut a newer one short.
    if (stumbleRoutine_) host->StopRoutine(stumbleRoutine_);
    stumbleRoutine_ = host->StartRoutine(StumbleWindow());
}

Routine Character::StumbleWindow() {
    // The decay time is passed by value, so changing stumbleDecayTime affects the next window and
    // not one already running.
    return StumbleWindowOf(Ref<Character>(this), stumbleDecayTime);
}

Routine Character::StumbleWindowOf(Ref<Character> character, float seconds) {
    co_await WaitForSeconds(seconds);
    // The host can outlive the character, so the reference is resolved again after the wait and
    // the routine ends quietly if the character is gone.
    Character* self = character.Get();
    if (self == nullptr) co_return;
    self->stumbleRoutine_ = {};
    // Listeners run before the flag is cleared and therefore still find isStumbling true;
    // StopStumble keeps the same order.
    self->OnEndStumble.Invoke();
    self->isStumbling = false;
}

// Ends the window early. OnEndStumble is raised even when no window is running, so listeners must
// cope with an end that had no start.
void Character::StopStumble() {
    if (stumbleRoutine_) {
        Behaviour* host = game != nullptr ? static_cast<Behaviour*>(game) : this;
        host->StopRoutine(stumbleRoutine_);
        stumbleRoutine_ = {};
    }
    OnEndStumble.Invoke();
    isStumbling = false;
}

void Character::HandleRevive() {
    StopAllRoutines();
    // Needed in addition to StopAllRoutines, because the stumble window normally runs on Game and
    // not on this object.
    StopStumble();
    nextTimeCanBackRun = Time::time() + backRunSameLaneTime;
}

// ---- lanes, jump and roll ----

void Character::ReportSameLaneTime() {
    const float now = Time::time();
    TasksManager& tasks = TasksManager::Instance();
    tasks.PlayerDidThis(TaskTarget::StayInOneLane, static_cast<int>(now - sameLaneTimeStamp), -1);
    tasks.RemoveProgressForThis(TaskTarget::StayInOneLane);
    sameLaneTimeStamp = now;
}

void Character::ChangeTrack(int movement, float duration, bool norotation) {
    // With time stopped a swipe is ignored before it can reset the same-lane clock.
    if (Time::timeScale() <= 0.0f) return;
    ReportSameLaneTime();
    BasePlayer::ChangeTrack(movement, duration, norotation);
}

// Drops any queued lane change first. Lane 1 is the middle, so a target of 2 needs a step of -1
// and a target of 0 a step of 1; if a change in that direction is already running, the step is
// queued behind it.
void Character::ChangeToMiddleTrack(float duration) {
    trackMovementNext = 0;
    if (trackIndexTarget == 1) return;
    ReportSameLaneTime();
    const int move = trackIndexTarget == 2 ? -1 : 1;
    if (move != trackMovement)
        ForceChangeTrack(move, duration, false);
    else
        trackMovementNext = move;
}

Routine Character::ChangeTrackCoroutine(int move, float duration, bool norotation) {
    // Inside a one-way volume the lane is not changed. A target equal to onewayId ends silently,
    // anything else is a side stumble: with onewayId 1, a target of 2 stumbles to the right and a
    // target of 0 to the left.
    if (isInOneway) {
        if (onewayId == trackIndexTarget) co_return;
        HandleStumble(StumbleType::Side,
                      onewayId < trackIndexTarget ? StumbleHorizontalHit::Right : StumbleHorizontalHit::Left,
                      StumbleVerticalHit::Middle, "side");
        co_return;
    }
    co_await BasePlayer::ChangeTrackCoroutine(move, duration, norotation);
}

void Character::Jump() {
    if (isInsideUnderpass || isStairing()) return;
    const bool fromHeight = running != nullptr && running->transitionFromHeight;
    // Saved beforehand because BasePlayer::Jump may change isJumping, and only the step from false
    // to true marks a new jump.
    const bool wasJumping = isJumping;
    // The argument is true for a runner who is not jumping and is at most falling slowly. With a
    // tolerance of -30, a speed of -10 qualifies and -40 does not; coming down from a height rules
    // it out.
    BasePlayer::Jump(!isJumping && verticalSpeed <= 0.0f && verticalSpeed > verticalSpeed_jumpTolerance &&
                     !fromHeight);
    // A jump that leaves the ground starts the train-jump samples.
    if (!wasJumping && isJumping && IsRunningOnGround()) {
        startedJumpFromGround = true;
        trainJump = false;
        trainJumpSampleZ = z;
    }
}

void Character::ApplyGravity() {
    if (startedJumpFromGround && z > trainJumpSampleZ) {
        // Casts one ray down per sample length travelled, not per frame. A jump from z 100 with a
        // length of 10 samples as soon as z exceeds 100, then past 110 and past 120. A single
        // train below is enough, as trainJump stays true until the next jump.
        RaycastHit hit;
        if (Physics::Raycast(transform()->position(), Vector3(0.0f, -1.0f, 0.0f), hit) &&
            hit.collider != nullptr) {
            const std::string& tag = hit.collider->gameObject()->tag();
            if (tag == "HitMovingTrain" || tag == "HitTrain") trainJump = true;
        }
        trainJumpSampleZ += trainJumpSampleLength;
    }
    // Read before BasePlayer applies gravity; comparing it with the flags afterwards shows whether
    // this very step ended the fall.
    const bool wasFalling = isFalling || isJumping;
    BasePlayer::ApplyGravity();
    const bool landed = wasFalling && !isFalling && !isJumping;
    if (!landed || running == nullptr) return;
    // The jump over a train counts only when it ends on the ground. Landing on something else
    // stops the sampling without the event, while a position of air keeps the jump open.
    if (startedJumpFromGround && trainJump && running->currentRunPosition == Running::RunPositions::ground)
        NotifyOnJumpOverTrain();
    if (running->currentRunPosition != Running::RunPositions::air) startedJumpFromGround = false;
}

void Character::Roll() {
    BasePlayer::Roll(running != nullptr && running->transitionFromHeight);
}

void Character::NotifyOnLanding() {
    BasePlayer::NotifyOnLanding();
    TasksManager::Instance().OnChangeIsCharacterOnGround(transform());
}

// ---- checkpoints ----

void Character::SetBackToCheckPoint(float zoomTime) {
    if (trackController == nullptr) trackController = TrackController::Instance();
    const float newZ = trackController != nullptr ? trackController->GetLastCheckPoint(z) : 0.0f;
    trackIndex = trackIndexTarget = initialTrackIndex;
    trackIndexPosition = static_cast<float>(initialTrackIndex);
    trackMovement = trackMovementNext = 0;
    const float newX = trackController != nullptr ? trackController->GetTrackX(initialTrackIndex)
                                                  : static_cast<float>(initialTrackIndex) * 20.0f;
    StartRoutine(MoveToCheckPoint(zoomTime, newX, newZ));
}

Routine Character::MoveToCheckPoint(float zoomTime, float newX, float newZ) {
    // Collisions and the controller are off for the whole glide, so obstacles between the runner
    // and the checkpoint cannot stop it. Both come back before the state changes to running.
    stopColliding = true;
    if (characterController != nullptr) characterController->SetEnabled(false);
    NotifyOnTutorialMoveBackToCheckPoint(zoomTime);
    const float oldX = x;
    const float oldZ = z;
    float elapsed = 0.0f;
    for (;;) {
        // A zoomTime of 0 gives t 1 on the first pass, which places the runner at the target
        // without waiting a frame.
        const float t = zoomTime > 0.0f ? Mathf::Clamp01(elapsed / zoomTime) : 1.0f;
        // Eases in and out: t 0.25 gives about 0.156, t 0.5 gives 0.5 and t 1 gives exactly 1, so
        // the glide ends on the target.
        const float s = 3.0f * t * t - 2.0f * t * t * t;
        x = oldX + s * (newX - oldX);
        z = oldZ + s * (newZ - oldZ);
        const Vector3 p = transform()->position();
        const Vector3 target =
            trackController != nullptr ? trackController->GetPosition(x, z) : Vector3(x, p.y, z);
        // Only x and z follow the track; the height stays as it is.
        transform()->SetPosition(Vector3(target.x, p.y, target.z));
        if (t >= 1.0f) break;
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
    if (characterController != nullptr) characterController->SetEnabled(true);
    NotifyOnTutorialStartFromCheckPoint();
    stopColliding = false;
    if (game != nullptr && running != nullptr) game->ChangeState(running);
}

void Character::MoveCharacterToRevivePosition() {
    if (OnTrackPiece == nullptr) return;
    const TrackCheckPoint* checkPoint = OnTrackPiece->GetLastCheckPoint_Number(z);
    if (checkPoint == nullptr) return;
    trackIndex = trackIndexTarget = checkPoint->TrackNumber;
    trackIndexPosition = static_cast<float>(checkPoint->TrackNumber);
    trackMovement = trackMovementNext = 0;
    if (trackController == nullptr) trackController = TrackController::Instance();
    x = trackController != nullptr ? trackController->GetTrackX(trackIndex)
                                   : static_cast<float>(trackIndex) * 20.0f;
    const Vector3 p = transform()->position();
    float newZ = p.z;
    if (OnTrackPiece->isNoBridgePiece) {
        // The checkpoint's Z is relative to its piece: a piece at 500 with a Z of 30 puts the
        // runner at 530. On other pieces the runner keeps its z and only lane and height come from
        // the checkpoint.
        newZ = OnTrackPiece->transform()->position().z + checkPoint->Z;
        z = newZ;
    }
    transform()->SetPosition(Vector3(p.x, checkPoint->y, newZ));
    // Passes the new position to the physics engine before MoveForward moves on from it.
    Physics::SyncTransforms();
    MoveForward();
}

void Character::CalcOnTrackPiece() {
    if (trackController == nullptr) trackController = TrackController::Instance();
    if (trackController == nullptr) return;
    const std::vector<TrackPieceEditor*>& pieces = trackController->activeTrackPieces;
    size_t i = 0;
    if (OnTrackPiece != nullptr) {
        auto it = std::find(pieces.begin(), pieces.end(), OnTrackPiece);
        // The stored piece is only compared by address here; one that has left the active list is
        // forgotten without being accessed, and the search starts from the front.
        if (it == pieces.end())
            OnTrackPiece = nullptr;
        else
            i = static_cast<size_t>(it - pieces.begin());
    }
    // Starts at the current piece, so earlier ones are not searched. Stopping at the first piece
    // that begins beyond z relies on the list being ordered by z. If none matches, the current
    // piece is kept.
    for (; i < pieces.size() && pieces[i]->transform()->position().z <= z; ++i) {
        if (pieces[i]->CheckIfOnTrackPiece(z)) {
            ChangeOnTrackPiece(pieces[i]);
            return;
        }
    }
}

void Character::ChangeOnTrackPiece(TrackPieceEditor* piece) {
    if (piece != nullptr && piece != OnTrackPiece) OnTrackPiece = piece;
}

void Character::ResetCharacterPosition() {
    if (characterModel == nullptr) return;
    Animation* animated = characterModel->GetAnimation();
    Transform* model = animated != nullptr ? animated->transform() : characterModel->transform();
    // Moves this object to where the animation carried the model, then clears the model's own
    // offset. In the reverse order the distance travelled in the animation would be lost.
    transform()->SetPosition(model->position());
    model->SetLocalPosition(Vector3::zero());
    model->SetLocalRotation(Quaternion::identity());
    z = transform()->position().z;
}

// ---- small operations ----

void Character::ResetOneway() {
    onewayColliders.clear();
    forceToOneway = false;
    isInOneway = false;
    onewayId = -1;
}

void Character::ForceLeaveTubrail() {
    // Emptying the set along with the flag matters: a late exit then finds nothing to remove, and
    // RefreshVolumeFlags cannot raise the flag again.
    tubrailColliders.clear();
    isInsideTubrail = false;
}

void Character::MoveWithGravity() {
    if (characterController == nullptr || !characterController->enabled()) return;
    const float dt = Time::deltaTime();
    // The cap at 0 discards any upward speed at once. With gravity 200 and dt 0.02, a speed of 50
    // becomes 0 and -10 becomes -14, a move of -0.28 in that frame.
    verticalSpeed = std::min(verticalSpeed - gravity * dt, 0.0f);
    characterController->Move(Vector3(0.0f, 1.0f, 0.0f) * verticalSpeed * dt);
}

void Character::Restart() {
    BasePlayer::Restart();
    if (game == nullptr) game = Game::Instance();
    if (game != nullptr && game->IsInEndlessGame())
        StartStumble();  // the run starts with the guard at the heels until the intro ends
    else
        isStumbling = false;
    // The end events go out even if no sprint, speed-up or halo was running, so listeners start
    // each run from their resting state.
    OnSprintEnd.Invoke();
    OnSpeedUpEnd.Invoke();
    NotifyOnHaloEnd();
    isInSprint = false;
    ishaloing = false;
    startedJumpFromGround = false;
    sameLaneTimeStamp = Time::time();
    // Sets and flags are cleared together; a collider left over from the previous run would raise
    // its flag again on the next refresh.
    tubrailColliders.clear();
    underpassColliders.clear();
    onewayColliders.clear();
    speedupColliders.clear();
    isInspeedup = isInsideTubrail = isInsideUnderpass = forceToOneway = isInOneway = false;
    onewayId = -1;
    OnTrackPiece = nullptr;
    nextTimeCanBackRun = Time::time() + backRunStartTime;
    // Takes back the direction 2 that EnterVolume gives the collider in a speed-up.
    if (characterCollider != nullptr) characterCollider->SetDirection(1);
}

// ---- frame step ----

void Character::HandleBackRun() {
    // The next time is fixed before the event, so with the conditions still met it fires once per
    // interval and not on every frame.
    nextTimeCanBackRun = Time::time() + backRunInterval;
    OnBackRun.Invoke();
}

void Character::Update() {
    if (game == nullptr || !game->IsInGame.Value() || game->tutorialPause) return;
    const Vector3 p = transform()->position();
    // Stops an endless fall by lifting the runner to -199, just above the limit. It stands before
    // the dead check so that it also holds for a dead runner.
    if (p.y < -200.0f) transform()->SetPosition(Vector3(p.x, -199.0f, p.z));
    if (game->IsDead()) return;
    const float now = Time::time();
    // A back run needs both clocks to exceed backRunSameLaneTime: time in the same lane and time
    // since the last control input. A helmet, the mount, the tutorial track or a mode other than
    // running rules it out.
    if (!game->IsRunningOnTutorialTrack() && game->IsInRunningMode() && !Helmet::IsActive() &&
        now > nextTimeCanBackRun && now - sameLaneTimeStamp > backRunSameLaneTime &&
        game->SinceLastControllerTime() > backRunSameLaneTime && !ElephantActive())
        HandleBackRun();
    if (speed != nullptr) speed->SetCurrentSpeedToLevelSpeed();
}
