/*
 * Carries the runner through one long jump as a coroutine and leaves coins and a chest along the
 * way. Begin switches collisions off, pauses the attachments, lays the coin rows and the chest
 * ahead, then moves the runner every frame until the jump's end, where EndSpring hands over to
 * running. Leave undoes the same changes when the state is replaced early, and isActive tells
 * whether there is anything to undo. The clean-up of coins and chest runs in a routine of its own,
 * because it falls due only after the jump is over; cleanupPending_ records that it is still owed.
 */
#include "character/SpringJump.h"

#include <algorithm>

#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/CharacterCamera.h"
#include "character/CharacterModel.h"
#include "character/Running.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/FieldCodec.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "track/TrackController.h"
#include "track/Upgrade.h"
#include "track/Upgrades.h"
#include "track/objects/FlypackPickup.h"
#include "track/objects/HideRoofManager.h"
#include "track/objects/IPickup.h"
#include "track/objects/LineManager.h"
#include "track/objects/SpringJumpCoinsManager.h"
#include "ui/widgets/SwipeDir.h"

using namespace engine;

namespace {

// The first instance to register keeps the place until it is destroyed; Instance searches the
// scenes only while nothing is registered.
Ref<SpringJump> registered;

// [{"pickupName": name, "type": power-up kind}, ...]
bool ReadWeights(SpringJump& s, const SceneJson& v, LoadContext& ctx) {
    // The type check comes before the clear, so a value that is not a list leaves the present
    // weights alone. A bad entry further on stops the reading with the earlier entries already
    // stored.
    if (!v.is_array()) {
        ctx.Error("a weight list is a list of {\"pickupName\", \"type\"}, found " + v.dump());
        return false;
    }
    s.weightList.clear();
    for (const SceneJson& e : v) {
        SpringJump::pickupWeight w;
        // The order of the tests matters: both keys are known to exist before either is looked up.
        if (!e.is_object() || !e.contains("pickupName") || !e.contains("type") ||
            !FieldCodec<std::string>::Read(e["pickupName"], w.pickupName, ctx) ||
            !FieldCodec<PropType>::Read(e["type"], w.type, ctx)) {
            ctx.Error("a weight takes \"pickupName\" and \"type\", found " + e.dump());
            return false;
        }
        s.weightList.push_back(w);
    }
    return true;
}

// The constant exists only so that the lambda runs during static initialisation, which makes the
// component known by name before scenes are read.
const bool registration = [] {
    ComponentRegistry::Register<SpringJump>("SpringJump")
        .Field("jumpHeight", &SpringJump::jumpHeight)
        .Field("jumpDistance", &SpringJump::jumpDistance)
        .Field("characterChangeTrackLength", &SpringJump::characterChangeTrackLength)
        .Custom("jumpCurve",
                [](SpringJump& s, const SceneJson& v, LoadContext& ctx) {
                    return FieldCodec<AnimationCurve>::Read(v, s.jumpCurve.curve, ctx);
                })
        .Field("fadeInPosition", &SpringJump::fadeInPosition)
        .Field("hangtimePosition", &SpringJump::hangtimePosition)
        .Field("rows", &SpringJump::rows)
        .Field("startRowPosition", &SpringJump::startRowPosition)
        .Field("endRowPosition", &SpringJump::endRowPosition)
        .Field("chestPrefab", &SpringJump::chestPrefab)
        .Custom("weightList", ReadWeights);
    return true;
}();

// The chest's place below the world while it waits, and its distance beyond the jump's end.
const Vector3 kChestStore(0.0f, -200.0f, 0.0f);
constexpr float kChestAhead = 20.0f;
// The chest and the coins go this far past the jump's end.
constexpr float kClearBehind = 100.0f;

}  // namespace

SpringJump* SpringJump::Instance() {
    if (!registered) registered = Object::FindObjectOfType<SpringJump>(true);
    return registered.Get();
}

void SpringJump::Awake() {
    if (!registered) registered = this;
}

void SpringJump::Start() {
    TakeReferences();
    MakeChest();
}

void SpringJump::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
    // The stored pointer is compared with the current game before it is used, so a game that has
    // since been replaced is never called through it.
    if (listened_ != nullptr && Game::Instance() == listened_)
        listened_->OnStageMenuSequence.Remove(this, &SpringJump::HandleOnStageMenu);
}

// May run any number of times: Start and Begin both call it, so a reference that was still null at
// the start is looked up again when a jump begins.
void SpringJump::TakeReferences() {
    if (game == nullptr) game = Game::Instance();
    if (game != nullptr && listened_ != game) {
        // Removing before adding keeps a single subscription, so the menu handler does not run
        // twice for one event.
        game->OnStageMenuSequence.Remove(this, &SpringJump::HandleOnStageMenu);
        game->OnStageMenuSequence.Add(this, &SpringJump::HandleOnStageMenu);
        listened_ = game;
    }
    if (coinsManager == nullptr) coinsManager = Object::FindObjectOfType<SpringJumpCoinsManager>(true);
    if (trackController == nullptr) trackController = TrackController::Instance();
    if (character == nullptr) character = Character::Instance();
    if (character != nullptr) {
        characterTransform = character->transform();
        characterController = character->characterController;
    }
    if (characterCamera == nullptr) characterCamera = CharacterCamera::Instance();
    if (characterCamera != nullptr) characterCameraTransform = characterCamera->transform();
}

// Runs its body once. chestPrefab is overwritten with the instance, so without the flag a second
// call would clone the chest already in use.
void SpringJump::MakeChest() {
    if (chestMade_ || chestPrefab == nullptr) return;
    chestMade_ = true;
    chestPrefab = Object::Instantiate(chestPrefab);
    chestPrefab->transform()->SetPosition(kChestStore);
    list = chestPrefab->GetComponentsInChildren<IPickup>(true);
    weightedList.clear();
    weightedIgnoreFlyPackList.clear();
    for (const pickupWeight& entry : weightList) {
        const Upgrade* upgrade = Upgrades::Find(static_cast<int>(entry.type));
        const int weight = upgrade != nullptr ? upgrade->spawnProbability : 0;
        for (IPickup* pickup : list) {
            if (pickup->gameObject()->name() != entry.pickupName) continue;
            // Repeating a pickup by its weight turns an even draw into a weighted one: weights 3
            // and 1 give four entries, and the first pickup has three chances in four. A kind
            // without an upgrade has weight 0 and can't be drawn.
            for (int k = 0; k < weight; ++k) {
                weightedList.push_back(pickup);
                if (entry.type != PropType::flypack) weightedIgnoreFlyPackList.push_back(pickup);
            }
        }
    }
    chestPrefab->SetActive(false);
}

void SpringJump::PlaceChest(float endZ) {
    // Drawn before the checks below, so a random number is used up even when no chest appears.
    const int lane = Random::Range(0, 3);
    if (chestPrefab == nullptr || !chestMade_ || !willShowPickup) return;
    const bool flypackAllowed = trackController != nullptr && trackController->AllowFlypack();
    const std::vector<IPickup*>& choices = flypackAllowed ? weightedList : weightedIgnoreFlyPackList;
    // No weighted pickup, no chest.
    if (choices.empty()) return;
    const float chestZ = endZ + kChestAhead;
    // Lanes 0, 1 and 2 give x = -20, 0 and 20. The height is the curve's end value times
    // jumpHeight, so the chest waits where the arc finishes: a jump of 800 from z 1000 puts it at
    // z 1820.
    chestPrefab->transform()->SetPosition(
        Vector3(20.0f * lane - 20.0f, jumpCurve.curve.Evaluate(1.0f) * jumpHeight, chestZ));
    chestPrefab->SetActive(true);
    IPickup* chosen = choices[Random::Range(0, static_cast<int>(choices.size()))];
    // The other pickups are switched off one by one and stay off until ResetPickup turns them on
    // for the next chest.
    for (IPickup* pickup : list) {
        if (pickup == chosen) continue;
        pickup->OnDeactivate();
        pickup->gameObject()->SetActive(false);
    }
    chosen->gameObject()->SetActive(true);
    chosen->OnActivate();
    // A jetpack in the chest is a jetpack spawned there: the track keeps laying where a flight can
    // be laid (no special city, no change of sub-scene) until the runner is past it.
    if (trackController != nullptr && dynamic_cast<FlypackPickup*>(chosen) != nullptr)
        trackController->SetLastFlypackSpawnZ(chestZ);
}

void SpringJump::HandleSwipe(SwipeDir swipeDir) {
    if (character == nullptr || game == nullptr) return;
    // A downward swipe cuts the jump short. The change to running comes first, so the roll starts
    // after the jump has been closed.
    if (swipeDir == SwipeDir::Down) {
        EndSpring();
        character->Roll();
        return;
    }
    if (swipeDir != SwipeDir::Left && swipeDir != SwipeDir::Right) return;
    const float speed = game->CurrentSpeed();
    // The division makes lane changes quicker at higher speed: 60 / 120 gives 0.5. At speed zero
    // the undivided length is used, which avoids dividing by zero.
    const float duration = speed > 0.0f ? characterChangeTrackLength / speed : characterChangeTrackLength;
    character->ChangeTrack(swipeDir == SwipeDir::Left ? -1 : 1, duration, false);
}

void SpringJump::Restore() {
    isActive = false;
    if (characterController != nullptr) characterController->SetDetectCollisions(true);
    if (game != nullptr && game->Attachment() != nullptr) game->Attachment()->Continue();
}

// Does nothing once the jump has been closed by EndSpring or Stop, so the stop event is not fired
// again. The clean-up routine is left alone, since coins and chest are still ahead.
void SpringJump::Leave() {
    if (!isActive) return;
    Restore();
    if (character != nullptr && character->characterModel != nullptr)
        character->characterModel->HideBlobShadow(true);
    reachedHangtime = false;
    NotifyOnStop();
}

// Only drops the flag and fires the event. Collisions and attachments are not restored here, and a
// later Leave returns at once, so they are left to the caller.
void SpringJump::Stop() {
    isActive = false;
    NotifyOnStop();
}

// The flag is cleared before the state changes, so a Leave call during the change finds nothing to
// undo.
void SpringJump::EndSpring() {
    isActive = false;
    if (characterController != nullptr) characterController->SetDetectCollisions(true);
    if (game != nullptr) {
        // Must be set before ChangeState, so that running can already see it when it takes over.
        if (game->running != nullptr) game->running->transitionFromPogostick = true;
        game->ChangeState(game->running);
    }
    // Set after the change of state, so it replaces a vertical speed given during that change.
    if (character != nullptr) character->verticalSpeed = character->CalculateJumpVerticalSpeed(0.0f);
    if (game != nullptr && game->Attachment() != nullptr) game->Attachment()->Continue();
    NotifyOnStop();
    reachedHangtime = false;
}

Routine SpringJump::RemovePickups(float endPosition) {
    // A jump that ends at z 1800 is cleared once the runner reaches 1900, which is 80 past the
    // chest. Without a character there is no waiting.
    while (character != nullptr && character->z < endPosition + kClearBehind)
        co_await NextFrame();
    cleanupPending_ = false;
    ClearPickups();
}

void SpringJump::ClearPickups() {
    if (coinsManager != nullptr) coinsManager->ReleaseCoins();
    // The chest is hidden before its pickups are switched on again, so they do not show at the old
    // place.
    if (chestPrefab != nullptr && chestMade_) chestPrefab->SetActive(false);
    ResetPickup();
}

void SpringJump::ResetPickup() {
    for (IPickup* pickup : list)
        pickup->gameObject()->SetActive(true);
}

void SpringJump::Reset() {
    isActive = false;
    willShowPickup = true;
    // With nothing pending the coins and chest are already gone, and cleanup_ may name a routine
    // that has finished, so it is not stopped.
    if (!cleanupPending_) return;
    cleanupPending_ = false;
    StopRoutine(cleanup_);
    ClearPickups();
}

void SpringJump::HandleOnStageMenu() {
    if (chestPrefab != nullptr && chestMade_) chestPrefab->SetActive(false);
}

Routine SpringJump::Begin() {
    TakeReferences();
    MakeChest();
    if (character == nullptr || game == nullptr) co_return;
    isActive = true;
    LineManager::Instance().ToggleLines(true);
    HideRoofManager::Instance().ToggleRoofs(true);
    if (character->characterModel != nullptr) character->characterModel->HideBlobShadow(false);
    game->ResetEnemy();
    character->inAirJump = false;
    character->IsGrounded.SetValue(false);
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    if (game->Attachment() != nullptr) game->Attachment()->PauseInFlypackMode();
    character->StopStumble();
    if (characterController != nullptr) characterController->SetDetectCollisions(false);
    NotifyOnStart();

    const Vector3 start = characterTransform->position();
    const float endZ = start.z + jumpDistance;
    // One clean-up at a time: the last jump's chest and coins go before this jump lays its own.
    if (cleanupPending_) {
        cleanupPending_ = false;
        // Left running, the old routine would reach its own, nearer end point first and take away
        // the coins and chest of the new jump.
        StopRoutine(cleanup_);
        ClearPickups();
    }
    if (isActiveAndEnabled()) {
        cleanup_ = StartRoutine(RemovePickups(endZ));
        // An empty handle means that no routine was started, so nothing is recorded as pending and
        // Reset has nothing to stop.
        cleanupPending_ = cleanup_ != RoutineHandle{};
    }
    // Read once, so the whole jump keeps the speed it began with.
    const float v = game->CurrentSpeed();
    const AnimationCurve& curve = jumpCurve.curve;
    // With rows 5, start 0, end 5 and a distance of 800, rows 1 to 4 land 160, 320, 480 and 640
    // ahead. The cast keeps i / rows from being an integer division, which would give 0 for each
    // of them.
    for (int i = startRowPosition + 1; i < endRowPosition; ++i) {
        if (coinsManager != nullptr && rows > 0)
            coinsManager->placeRow(character->z + jumpDistance / rows * i,
                                   curve.Evaluate(static_cast<float>(i) / rows) * jumpHeight);
    }
    PlaceChest(endZ);
    if (characterCamera != nullptr) {
        characterCamera->SetCameraTransition(CameraFollowMode::SpringUp, 1.0f, nullptr);
        characterCamera->StartPostionY = characterCameraTransform->position().y;
    }
    // The last step is not shortened, so t can end slightly above 1 and the curve is evaluated
    // there too.
    while (character->z < endZ) {
        const float dt = Time::deltaTime();
        character->z += v * dt;
        const float t = jumpDistance > 0.0f ? (character->z - start.z) / jumpDistance : 1.0f;
        Vector3 p = trackController != nullptr ? trackController->GetPosition(character->x, character->z)
                                               : Vector3(character->x, 0.0f, character->z);
        p.y += curve.Evaluate(t) * jumpHeight;
        // Starts the arc from the runner's real height instead of jumping to the curve. With
        // fadeInPosition 0.1 and t 0.05 the weight is 0.5: from 10 toward a curve height of 30
        // gives 20. At t 0.1 the weight is 1, so the curve takes over without a step.
        if (t <= fadeInPosition && fadeInPosition > 0.0f)
            p.y = start.y + std::clamp(t / fadeInPosition, 0.0f, 1.0f) * (p.y - start.y);
        // The flag limits the event to the first frame past the mark.
        if (t > hangtimePosition && !reachedHangtime) {
            NotifyHangtime();
            reachedHangtime = true;
        }
        characterTransform->SetPosition(p);
        if (characterCamera != nullptr) {
            characterCamera->currentSpringProgress = t;
            characterCamera->UpdatePosition(p, Quaternion::identity(), dt, false);
        }
        // Meters and track follow the move, so both work with this frame's z.
        game->UpdateMeters();
        game->LayTrackChunks();
        co_await NextFrame();
    }
    EndSpring();
}
