/*
 * Runs one flight as a single coroutine: a climb to the flying height, a level cruise, and a
 * hand-over to the running state. headStart and powerType must be set before Begin starts, since
 * they decide the speed, the length and the landing; PlacePickups also acts only while headStart
 * is true. isActive lets Leave tell an interrupted flight, which it has to clean up, from one that
 * Begin has already landed. The pickup groups are made once, then shown and hidden again.
 */
#include "character/Flypack.h"

#include <algorithm>

#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/CharacterCamera.h"
#include "character/Running.h"
#include "character/SpringJump.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "run/InitAssets.h"
#include "run/Speed.h"
#include "track/TrackController.h"
#include "track/objects/BoundJumpCoinManager.h"
#include "track/objects/HideRoofManager.h"
#include "track/objects/IPickup.h"
#include "track/objects/InAirCoinsManager.h"
#include "track/objects/LineManager.h"
#include "ui/widgets/SwipeDir.h"

using namespace engine;

namespace {

Ref<Flypack> registered;

const bool registration = [] {
    ComponentRegistry::Register<Flypack>("Flypack")
        .Field("speedup", &Flypack::speedup)
        .Field("flyHeight", &Flypack::flyHeight)
        .Field("hitCeilingZPosition", &Flypack::hitCeilingZPosition)
        .Field("ceilingBrickExpolsion", &Flypack::ceilingBrickExpolsion)
        .Field("coinOffset", &Flypack::coinOffset)
        .Field("flyAheadDuration", &Flypack::flyAheadDuration)
        .Field("stopBeforeLandingChunkDistance", &Flypack::stopBeforeLandingChunkDistance)
        .Field("characterChangeTrackLength", &Flypack::characterChangeTrackLength)
        .Field("TurboHeadstartPickupPrefab", &Flypack::TurboHeadstartPickupPrefab)
        .Field("flyAfterDuration", &Flypack::flyAfterDuration);
    return true;
}();

}  // namespace

Flypack* Flypack::Instance() {
    if (!registered) registered = Object::FindObjectOfType<Flypack>(true);
    return registered.Get();
}

void Flypack::Awake() {
    if (!registered) registered = this;
}

void Flypack::Start() {
    TakeReferences();
    MakeGroups();
}

void Flypack::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
    if (listened_ != nullptr && Game::Instance() == listened_)
        listened_->OnStageMenuSequence.Remove(this, &Flypack::ResetPickups);
}

// Fills in what is still null, so it can run from Start and again from Begin, when objects absent
// at Start may exist. The character's transform and controller are read afresh on each call.
void Flypack::TakeReferences() {
    if (game == nullptr) game = Game::Instance();
    if (game != nullptr && listened_ != game) {
        game->OnStageMenuSequence.Remove(this, &Flypack::ResetPickups);
        game->OnStageMenuSequence.Add(this, &Flypack::ResetPickups);
        listened_ = game;
    }
    if (trackController == nullptr) trackController = TrackController::Instance();
    if (character == nullptr) character = Character::Instance();
    if (character != nullptr) {
        characterTransform = character->transform();
        characterController = character->characterController;
    }
    if (characterCamera == nullptr) characterCamera = CharacterCamera::Instance();
    if (characterCamera != nullptr) characterCameraTransform = characterCamera->transform();
    if (coinsManager == nullptr) coinsManager = Object::FindObjectOfType<InAirCoinsManager>(true);
}

// Without a template nothing is latched, so a later call from PlacePickups can still make the
// groups. pickupLists and TurboHeadstartPickups share their index: list i holds the pickups of
// group i.
void Flypack::MakeGroups() {
    if (groupsMade_ || TurboHeadstartPickupPrefab == nullptr) return;
    groupsMade_ = true;
    pickupLists.clear();
    for (GameObject*& group : TurboHeadstartPickups) {
        group = Object::Instantiate(TurboHeadstartPickupPrefab);
        pickupLists.push_back(group->GetComponentsInChildren<IPickup>(true));
        group->SetActive(false);
    }
}

// Turns a fixed distance into a time, so a lane change covers the same stretch of track at
// different speeds: with 60 and a speed of 120 it lasts 0.5 seconds. At zero speed the division is
// skipped.
void Flypack::HandleSwipe(SwipeDir swipeDir) {
    if (character == nullptr || game == nullptr) return;
    if (swipeDir != SwipeDir::Left && swipeDir != SwipeDir::Right) return;
    const float speed = game->CurrentSpeed();
    const float duration = speed > 0.0f ? characterChangeTrackLength / speed : characterChangeTrackLength;
    character->ChangeTrack(swipeDir == SwipeDir::Left ? -1 : 1, duration, false);
}

// Must follow the frame's SetPosition, because the camera reads the runner's position here. game
// and characterTransform are used unchecked, as Begin returns early when the character or the game
// is missing. progress starts from 0 again in the cruise.
void Flypack::FrameEnd(float progress, float dt) {
    if (characterCamera != nullptr) {
        characterCamera->SetTubrailExitCameraProgress(progress);
        characterCamera->UpdatePosition(characterTransform->position(), Quaternion::identity(), dt, false);
    }
    game->UpdateMeters();
    game->LayTrackChunks();
}

void Flypack::Restore() {
    isActive = false;
    if (characterController != nullptr) characterController->SetDetectCollisions(true);
    if (character != nullptr && character->characterCollider != nullptr)
        character->characterCollider->SetEnabled(true);
    if (game != nullptr && game->Attachment() != nullptr) game->Attachment()->Continue();
}

void Flypack::Leave() {
    // Begin clears isActive before it changes state, so after a normal landing this returns at
    // once and does not release or resume anything twice.
    if (!isActive) return;
    Restore();
    headStart = false;
    if (coinsManager != nullptr) coinsManager->ReleaseCoins();
}

Routine Flypack::Begin() {
    TakeReferences();
    if (character == nullptr || game == nullptr) co_return;
    isActive = true;
    character->IsGrounded.SetValue(false);
    character->ResetOneway();
    GameStats& stats = GameStats::Instance();
    if (powerType != PropType::headsprint) stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Powerup = stats.RegisterPowerup(powerType, false, false);
    if (game->Attachment() != nullptr) game->Attachment()->PauseInFlypackMode();
    character->StopStumble();
    if (SpringJump* spring = SpringJump::Instance(); spring != nullptr && spring->isActive) spring->Stop();
    NotifyOnStart(headStart);
    HideRoofManager::Instance().ClearTopLevelRoofs();
    LineManager::Instance().ClearTopLevelLines();
    if (BoundJumpCoinManager* arcs = BoundJumpCoinManager::Instance()) arcs->ClearTopLevelLines();

    const float y0 = characterTransform->position().y;
    // Controller collisions stay off until the landing, while the capsule collider comes back on
    // when the climb ends.
    if (characterController != nullptr) characterController->SetDetectCollisions(false);
    if (character->characterCollider != nullptr) character->characterCollider->SetEnabled(false);

    const GameDataInfo& profile = GameDataInfo::Instance();
    float v = 0.0f;
    float T = 0.0f;
    // A head start's duration includes the climb; a pickup's comes on top of it. A head start of
    // 10 seconds at speed 500 with a 1.5 second climb gives a distance of 4250, T = 8.5 and a
    // length of 5000. A pickup with 6 seconds left at speed 200 gets 1200 + 300 = 1500.
    if (headStart) {
        v = profile.GetPowerupSpeed(powerType);
        headStartDistance = (profile.GetPowerupDuration(powerType) - flyAheadDuration) * v;
        headStartSpeed = v;
        T = v > 0.0f ? headStartDistance / v : 0.0f;
    } else {
        T = Powerup != nullptr ? Powerup->timeLeft : 0.0f;
        v = game->CurrentLevelSpeed() * speedup;
    }
    flyAheadDistance = v * flyAheadDuration;
    flypackSpeed = v;
    const float length = T * v + v * flyAheadDuration;
    const float toLanding =
        trackController != nullptr ? trackController->LayJetpackPieces(character->z, length) : length;
    // The landing piece, not the timer, fixes the end of the flight. If toLanding is 1600 and the
    // normalised speed 1, the flight covers 1550; at speed 200 that is 7.75 seconds, of which 6.25
    // remain after the climb. A close landing piece can make the result zero or negative.
    flypackDistance = toLanding - stopBeforeLandingChunkDistance * game->NormalizedGameSpeed();
    extendedFlyDuration = v > 0.0f ? flypackDistance / v - flyAheadDuration : 0.0f;
    // With the numbers above, the start lies 500 ahead and the second argument is 1050, which
    // together reach 1550, where the cruise ends too.
    if (coinsManager != nullptr)
        coinsManager->Spawn(character->z + flyAheadDistance + coinOffset,
                            v * extendedFlyDuration - coinOffset, flyHeight);
    startTime = Time::time();
    game->SetCurrentSpeed(v);
    realStartTime = Time::realtimeSinceStartup();
    if (characterCamera != nullptr)
        characterCamera->SetCameraTransition(CameraFollowMode::FlyUp, flyAheadDuration, nullptr);

    bool ceilingBroken = false;
    for (float a = 0.0f; (a = (Time::time() - startTime) / flyAheadDuration) < 1.0f;) {
        const float dt = Time::deltaTime();
        character->z += v * dt;
        character->CalcOnTrackPiece();
        const Vector3 p = trackController != nullptr
                              ? trackController->GetPosition(character->x, character->z)
                              : Vector3(character->x, 0.0f, character->z);
        // Smoothstep: the climb starts and ends with no vertical speed. From y0 = 0 to 105, a
        // quarter of the time gives c = 0.15625 and a height of about 16.4; half the time gives
        // 52.5.
        float c = std::clamp(a, 0.0f, 1.0f);
        c = 3.0f * c * c - 2.0f * c * c * c;
        const float h = y0 + c * (flyHeight - y0);
        characterTransform->SetPosition(p + Vector3(0.0f, h, 0.0f));
        if (!ceilingBroken && h > hitCeilingZPosition && character->isInsideTubrail) {
            ceilingBroken = true;
            if (ceilingBrickExpolsion != nullptr) {
                ceilingBrickExpolsion->gameObject()->SetActive(true);
                ceilingBrickExpolsion->Play();
            }
            character->ForceLeaveTubrail();
            if (InitAssets* assets = InitAssets::Instance()) assets->ApplyFogShaderGlobals(1.0f);
        }
        FrameEnd(a, dt);
        co_await NextFrame();
    }
    if (character->characterCollider != nullptr) character->characterCollider->SetEnabled(true);
    startTime = Time::time();
    // A landing piece closer than the climb leaves no cruise: the flight lands after the climb.
    if (extendedFlyDuration > 0.0f) {
        for (float a = 0.0f; (a = (Time::time() - startTime) / extendedFlyDuration) < 1.0f;) {
            // Both events repeat on each frame past their threshold, for pickup flights too, so
            // listeners must bear repeated calls. In a 6.25 second cruise they start at 5 and
            // 5.625 seconds.
            if (a > 0.8f) OnHidTurboHeadstartButtons.Invoke();
            if (a > 0.9f) OnDeactivateTurboHeadstart.Invoke();
            const float dt = Time::deltaTime();
            character->z += v * dt;
            character->CalcOnTrackPiece();
            const Vector3 p = trackController != nullptr
                                  ? trackController->GetPosition(character->x, character->z)
                                  : Vector3(character->x, 0.0f, character->z);
            characterTransform->SetPosition(p + Vector3(0.0f, flyHeight, 0.0f));
            FrameEnd(a, dt);
            co_await NextFrame();
        }
    }

    if (characterCamera != nullptr)
        characterCamera->SetCameraTransition(CameraFollowMode::FlyDown, flyAfterDuration, nullptr);
    // Cleared before ChangeState so that a Leave called during the change finds no flight to undo.
    isActive = false;
    if (Running* running = game->running) running->transitionFromFlypack = true;
    if (characterController != nullptr) characterController->SetDetectCollisions(true);
    character->verticalSpeed = character->CalculateJumpVerticalSpeed(0.0f);
    if (coinsManager != nullptr) coinsManager->ReleaseCoins();
    // headStart has to be read before it is cleared below. The new speed is a product: a
    // rampUpDuration of 100 and a factor of 0.4 give 40.
    if (headStart && character->speed != nullptr)
        character->speed->ChangeCurrentSpeed(character->speed->speed().rampUpDuration *
                                             profile.GetPowerupLandSpeed(PropType::headsprint));
    headStart = false;
    game->ChangeState(game->running);
    if (game->Attachment() != nullptr) game->Attachment()->Continue();
    NotifyOnStop();
}

void Flypack::PlacePickups(float z) {
    if (!headStart) return;
    MakeGroups();
    std::array<int, 3> drawn{-1, -1, -1};
    for (int i = 0; i < 3; ++i) {
        GameObject* group = TurboHeadstartPickups[i];
        if (group == nullptr || i >= static_cast<int>(pickupLists.size())) continue;
        const std::vector<IPickup*>& pickups = pickupLists[i];
        const int count = static_cast<int>(pickups.size());
        group->SetActive(true);
        // With i = 0, 1, 2 the groups stand at x = -20, 0 and 20, 5 below the flight's height and
        // 30 before z.
        group->transform()->SetPosition(Vector3(20.0f * i - 20.0f, flyHeight - 5.0f, z - 30.0f));
        if (count == 0) continue;
        // Each group offers a different slot; a group smaller than three repeats one only when no
        // other slot is free.
        int free = 0;
        // Counts the slots that no earlier group drew. After draws 0 and 1, a group of three has
        // one free slot and is redrawn until it gets 2; a group of two has none, and its first
        // draw stands. The -1 of a skipped group matches no slot.
        for (int k = 0; k < count; ++k)
            if (std::find(drawn.begin(), drawn.begin() + i, k) == drawn.begin() + i) ++free;
        int index = Random::Range(0, count);
        while (free > 0 && std::find(drawn.begin(), drawn.begin() + i, index) != drawn.begin() + i)
            index = Random::Range(0, count);
        drawn[i] = index;
        for (int k = 0; k < count; ++k) {
            IPickup* pickup = pickups[k];
            pickup->gameObject()->SetActive(k == index);
            if (k == index) pickup->OnActivate();
        }
    }
}

// Also puts powerType back to its default. Collisions and attachments are left alone; Leave
// restores those.
void Flypack::Reset() {
    headStart = false;
    isActive = false;
    powerType = PropType::flypack;
    if (coinsManager != nullptr) coinsManager->ReleaseCoins();
}

void Flypack::ResetPickups() {
    for (GameObject* group : TurboHeadstartPickups)
        if (group != nullptr) group->SetActive(false);
}
