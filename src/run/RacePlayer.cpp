/*
 * Drives a ghost from a recording instead of from input. FixedUpdate reads the race clock and
 * hands each due node to HandleCtroller, which turns it into the base runner's moves, a speed
 * change or an event for listeners. Update separately advances the speed and the running routine
 * once a frame. Initialize has to come first, as it rewinds nextId and begins that routine; both
 * updates then do nothing until Restart or SetIsActive raises isActive_.
 */
#include "run/RacePlayer.h"

#include <vector>

#include "character/Character.h"
#include "character/RacePlayerRunning.h"
#include "core/util/Layers.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "run/RaceManager.h"
#include "run/Speed.h"
#include "track/TrackPieceEditor.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<RacePlayer>("RacePlayer")
        .Field("characterCollider", &RacePlayer::characterCollider)
        .Field("haloDuration", &RacePlayer::haloDuration)
        .Field("jumpHeightNormal", &RacePlayer::jumpHeightNormal)
        .Field("gravity", &RacePlayer::gravity);
    return true;
}();

void SetLayerDeep(Transform* t, int layer) {
    t->gameObject()->SetLayer(layer);
    for (int i = 0; i < t->childCount(); ++i)
        SetLayerDeep(t->GetChild(i), layer);
}

}  // namespace

// Just the base part and the shared recording are copied; the rest takes its default initialisers,
// so a copy has nextId 0, is inactive and needs its own Initialize.
RacePlayer::RacePlayer(const RacePlayer& other) : BasePlayer(other), data(other.data) {}

void RacePlayer::Initialize() {
    // The ghosts are on a layer of their own, which ignores itself: ghosts never meet each other.
    const int layer = LayerMask::NameToLayer(kLayerName);
    if (layer >= 0) {
        SetLayerDeep(transform(), layer);
        Physics::IgnoreLayerCollision(layer, layer, true);
    } else {
        Debug::LogError(std::string("the ghost layer \"") + kLayerName +
                        "\" is not named; ghosts meet each other");
    }
    // Nor the player, collider by collider: a layer rule would also hide the track's Default layer
    // (ramps, zones, pickups), whose triggers ground a ghost.
    if (Character* player = Character::Instance()) {
        // The pairs are taken once, here, so the player and its colliders have to exist before a
        // ghost is initialised.
        const std::vector<Collider*> mine = gameObject()->GetComponentsInChildren<Collider>(true);
        for (Collider* theirs : player->gameObject()->GetComponentsInChildren<Collider>(true))
            for (Collider* own : mine)
                Physics::IgnoreCollision(own, theirs, true);
    }
    BasePlayer::Initialize();
    // Restart does not touch this index, so replaying the recording from its first node takes
    // another Initialize.
    nextId = 0;
    playerRunning = GetComponent<RacePlayerRunning>();
    if (playerRunning != nullptr) running = playerRunning->Begin();
}

void RacePlayer::Restart() {
    BasePlayer::Restart();
    isActive_ = true;
}

void RacePlayer::HandleOnHalo(Transform* collider) {
    BasePlayer::HandleOnHalo(collider);
    if (speed != nullptr) speed->ActivateHalo();
}

void RacePlayer::Update() {
    if (!isActive_) return;
    if (speed != nullptr) {
        // Speed goes first so that the routine's step below already sees this frame's value.
        speed->OnUpdate();
        speed->SetCurrentSpeedToLevelSpeed();
    }
    running.Step();
}

void RacePlayer::FixedUpdate() {
    if (!isActive_ || !data) return;
    const RaceManager* race = RaceManager::Instance();
    if (race == nullptr) return;
    // Several nodes can fall due in one step: with nodes at 1.0, 1.25 and 1.5 and a duration of
    // 1.5, the first two are applied and the third waits. The nodes must be in ascending time,
    // because the loop stops at the first one not yet due.
    duration = race->GetFixedDuration();
    // Strictly later: a node at exactly this step's race time waits for the next step.
    while (nextId < static_cast<int>(data->nodes.size()) &&
           duration > data->nodes[static_cast<size_t>(nextId)].time) {
        const SingleRaceHandleData::Type type = data->nodes[static_cast<size_t>(nextId)].type;
        ++nextId;
        HandleCtroller(type);
    }
}

void RacePlayer::HandleCtroller(SingleRaceHandleData::Type type) {
    using Type = SingleRaceHandleData::Type;
    const float currentSpeed = speed != nullptr ? speed->currentSpeed : 0.0f;
    // A lane change gets shorter as the ghost gets faster: 30 / 120 gives 0.25. A missing, zero or
    // negative speed takes 30, which also avoids dividing by zero.
    const float laneTime = currentSpeed > 0.0f ? 30.0f / currentSpeed : 30.0f;
    switch (type) {
        case Type::SwipeUp:
            Jump();
            break;
        case Type::SwipeDown:
            Roll();
            break;
        case Type::SwipeLeft:
            ChangeTrack(-1, laneTime, false);
            break;
        case Type::SwipeRight:
            ChangeTrack(1, laneTime, false);
            break;
        case Type::StartSprint:
            if (speed != nullptr) speed->ActivateSprintSpeed(false);
            OnRaceSpritStart.Invoke();
            break;
        case Type::EndSprint:
            if (speed != nullptr) speed->DeactivateSprintSpeed(nullptr, false);
            OnRaceSpritEnd.Invoke();
            break;
        case Type::StartSpeedup:
            if (speed != nullptr) speed->ActivateHighSpeedInfo(false);
            break;
        case Type::EndSpeedup:
            if (speed != nullptr) speed->DeactivateHighSpeedInfo(nullptr);
            break;
        case Type::StartSpeeddown:
            if (speed != nullptr) speed->ActivateLowSpeedInfo();
            break;
        case Type::EndSpeeddown:
            if (speed != nullptr) speed->DeactivateLowSpeedInfo();
            break;
        case Type::OnHalo:
            HandleOnHalo(nullptr);
            break;
    }
}

void RacePlayer::OnCharacterColliderEnter(Collider* collider) {
    if (collider == nullptr || stopColliding) return;
    if (game == nullptr) game = Game::Instance();
    if (game == nullptr || !game->IsInGame.Value() || !game->IsInRaceGame()) return;
    GameObject* go = collider->gameObject();
    const Layers& layers = Layers::Instance();
    if (go->layer() == layers.KeepOnHelmet) return;
    // All triggers end here, so none can lift the ghost; one on the Default layer marks it
    // grounded if its controller is already on the ground.
    if (collider->isTrigger()) {
        if (go->layer() == layers.Default && characterController != nullptr &&
            characterController->isGrounded())
            IsGrounded.SetValue(true);
        return;
    }
    // An obstacle the player's halo has just hidden was met in the same step, but it is gone: its
    // parked copy far below is nothing to stand on.
    if (TrackPieceEditor::IsHiddenObstacle(collider->transform())) return;
    // A ghost is never stopped: it is lifted onto what it meets.
    const Vector3 p = transform()->position();
    // Just the height changes: a top at y = 3 puts the ghost at y = 4, while x and z stay, so its
    // lane and progress are kept.
    transform()->SetPosition(Vector3(p.x, collider->bounds().max().y + 1.0f, p.z));
    // Without this, physics could go on using the old position until its own next sync.
    Physics::SyncTransforms();
}
