/*
 * Flies the runner along a parabolic arc over the track and then hands control to the running
 * state in mid-fall. SetBoundJumpData stores the arc and has to come before Begin, which reads it
 * to find the end of the flight. Begin is a routine that moves runner and camera once per frame,
 * while HandleSwipe can start lane changes that alter the x it reads. The isActive flag ties the
 * two ways out together: either Begin finishes the flight or Leave cuts it short, and whichever
 * comes first clears the flag.
 */
#include "character/BoundJump.h"

#include <algorithm>

#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/CharacterCamera.h"
#include "character/CharacterModel.h"
#include "character/Running.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "track/TrackController.h"
#include "track/objects/HideRoofManager.h"
#include "track/objects/LineManager.h"
#include "ui/widgets/SwipeDir.h"

using namespace engine;

namespace {

Ref<BoundJump> registered;

const bool registration = [] {
    ComponentRegistry::Register<BoundJump>("BoundJump")
        .Field("characterChangeTrackLength", &BoundJump::characterChangeTrackLength)
        .Field("fadeInPosition", &BoundJump::fadeInPosition);
    return true;
}();

}  // namespace

BoundJump* BoundJump::Instance() {
    if (!registered) registered = Object::FindObjectOfType<BoundJump>(true);
    return registered.Get();
}

void BoundJump::Awake() {
    if (!registered) registered = this;
}

void BoundJump::OnDestroy() {
    // Only the registered instance clears the slot, so destroying a duplicate leaves the first one
    // reachable.
    if (registered.Get() == this) registered = nullptr;
}

void BoundJump::TakeReferences() {
    if (game == nullptr) game = Game::Instance();
    if (trackController == nullptr) trackController = TrackController::Instance();
    if (character == nullptr) character = Character::Instance();
    // These two are read again on every call, unlike the pointers around them, which are looked up
    // only while null.
    if (character != nullptr) {
        characterTransform = character->transform();
        characterController = character->characterController;
    }
    if (characterCamera == nullptr) characterCamera = CharacterCamera::Instance();
    if (characterCamera != nullptr) characterCameraTransform = characterCamera->transform();
}

void BoundJump::SetBoundJumpData(float height, float distance, float total, const Vector3& position) {
    jumpHeight = height;
    jumpDistance = distance;
    totalDistance = total;
    startPosition = position;
}

void BoundJump::HandleSwipe(SwipeDir swipeDir) {
    if (character == nullptr || game == nullptr) return;
    if (swipeDir != SwipeDir::Left && swipeDir != SwipeDir::Right) return;
    const float speed = game->CurrentSpeed();
    // Converts a track length into seconds, so a lane change covers the same forward distance at
    // any speed: length 30 at speed 120 takes 0.25 s. At speed zero the length itself serves as
    // the duration, which avoids the division.
    const float duration = speed > 0.0f ? characterChangeTrackLength / speed : characterChangeTrackLength;
    character->ChangeTrack(swipeDir == SwipeDir::Left ? -1 : 1, duration, false);
}

void BoundJump::Leave() {
    // Begin clears the flag before it changes state, so a Leave after a finished flight returns
    // here and does not resume the attachments or raise the stop event twice.
    if (!isActive) return;
    isActive = false;
    if (character != nullptr && character->characterModel != nullptr)
        character->characterModel->HideBlobShadow(true);
    if (game != nullptr && game->Attachment() != nullptr) game->Attachment()->Continue();
    NotifyOnStop();
}

void BoundJump::Reset() {
    // Drops the flag silently: no stop event, and a later Leave does nothing.
    isActive = false;
}

Routine BoundJump::Begin() {
    TakeReferences();
    if (character == nullptr || game == nullptr) co_return;
    isActive = true;
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    LineManager::Instance().ToggleLines(true);
    HideRoofManager::Instance().ToggleRoofs(true);
    if (character->characterModel != nullptr) character->characterModel->HideBlobShadow(false);
    game->ResetEnemy();
    character->inAirJump = false;
    character->IsGrounded.SetValue(false);
    if (game->Attachment() != nullptr) game->Attachment()->PauseInFlypackMode();
    character->StopStumble();
    TransitionDownFirstUpdate = true;
    NotifyOnStart();
    const float endZ = startPosition.z + jumpDistance;
    // Read once, so the flight keeps its starting speed even if the game's speed changes
    // meanwhile.
    const float v = game->CurrentSpeed();
    if (characterCamera != nullptr) {
        characterCamera->StartPostionY = characterCameraTransform->position().y;
        characterCamera->SetCameraTransition(CameraFollowMode::SpringUp, 1.0f, nullptr);
    }
    const float j = jumpDistance * 0.5f;
    while (character->z < endZ) {
        const float dt = Time::deltaTime();
        character->z += v * dt;
        // The fraction of the full arc, not of the flight: with a total of 400 and a jump distance
        // of 300 the loop ends near 0.75, still above the start height. A zero total gives 1,
        // where the arc adds no height.
        const float b = totalDistance > 0.0f ? (character->z - startPosition.z) / totalDistance : 1.0f;
        const float h = 4.0f * b * (1.0f - b) * jumpHeight + startPosition.y;
        Vector3 p = trackController != nullptr ? trackController->GetPosition(character->x, character->z)
                                               : Vector3(character->x, 0.0f, character->z);
        p.y += h;
        // Eases the height in from the start height: with fadeInPosition 0.2 and b 0.1, half of
        // the rise is applied. The b factor reaches 1 at the boundary, so there is no step.
        if (b <= fadeInPosition && fadeInPosition > 0.0f)
            p.y = startPosition.y + (p.y - startPosition.y) * std::clamp(b / fadeInPosition, 0.0f, 1.0f);
        characterTransform->SetPosition(p);
        if (characterCamera != nullptr) {
            characterCamera->currentSpringProgress = 2.0f * b;
            if (b > 0.5f) {
                // The first frame past the peak keeps the 2b value, slightly above 1; later frames
                // restart from near 0 for the descent.
                if (TransitionDownFirstUpdate) {
                    TransitionDownFirstUpdate = false;
                } else if (totalDistance - j > 0.0f) {
                    characterCamera->currentSpringProgress =
                        std::clamp((2.0f * b - 1.0f) * (j / (totalDistance - j)), 0.0f, 1.0f);
                }
            }
            characterCamera->UpdatePosition(p, Quaternion::identity(), dt, false);
        }
        game->UpdateMeters();
        game->LayTrackChunks();
        co_await NextFrame();
    }
    isActive = false;
    if (game->running != nullptr) game->running->transitionFromPogostick = true;
    game->ChangeState(game->running);
    const float f = totalDistance > 0.0f ? jumpDistance / totalDistance : 1.0f;
    const float u = character->CalculateJumpVerticalSpeed(4.0f * f * (1.0f - f) * jumpHeight);
    // Always ends at least 1 below the fall limit: with a limit of -1, u = 150 gives -151 and u =
    // 0 gives -2.
    character->verticalSpeed = std::min(character->verticalFallSpeedLimit, -u) - 1.0f;
    character->isFalling = true;
    if (game->Attachment() != nullptr) game->Attachment()->Continue();
    NotifyOnStop();
}
