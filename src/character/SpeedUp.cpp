/*
 * Runs a boost that carries the runner along the track without physics: a phase of fixed duration
 * at full extra speed, then a fixed distance on which a curve shapes the extra speed. Begin
 * advances the character's z, and FrameEnd turns it into a position and updates the camera, meters
 * and track. Start and stop are announced in pairs, with boosting_ recording whether a stop is
 * still owed. A boost that runs its course hands over to the game's running state.
 */
#include "character/SpeedUp.h"

#include "character/CameraShakeController.h"
#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/Running.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/BaseGameManager.h"
#include "run/Game.h"
#include "track/TrackController.h"
#include "ui/widgets/SwipeDir.h"

using namespace engine;

namespace {

Ref<SpeedUp> registered;

const bool registration = [] {
    ComponentRegistry::Register<SpeedUp>("SpeedUp")
        .Field("characterChangeTrackLength", &SpeedUp::characterChangeTrackLength)
        .Field("speedCurve", &SpeedUp::speedCurve)
        .Field("maxSpeed", &SpeedUp::maxSpeed)
        .Field("speedupAheadDuration", &SpeedUp::speedupAheadDuration)
        .Field("totalDistance", &SpeedUp::totalDistance);
    return true;
}();

// How far above its lane's track point the runner is held during the boost.
constexpr float kAboveTrack = 0.68f;

}  // namespace

SpeedUp* SpeedUp::Instance() {
    if (!registered) registered = Object::FindObjectOfType<SpeedUp>(true);
    return registered.Get();
}

void SpeedUp::Awake() {
    if (!registered) registered = this;
}

void SpeedUp::Start() {
    TakeReferences();
}

void SpeedUp::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
    if (listened_ != nullptr && Game::Instance() == listened_)
        listened_->OnStageMenuSequence.Remove(this, &SpeedUp::HandleOnStageMenu);
}

// Called from Start and again from Begin, so references missing at first are filled in later. The
// transforms and the controller are read anew on each call.
void SpeedUp::TakeReferences() {
    if (character == nullptr) character = Character::Instance();
    if (character != nullptr) {
        characterTransform = character->transform();
        characterController = character->characterController;
    }
    if (characterCamera == nullptr) characterCamera = CharacterCamera::Instance();
    if (characterCamera != nullptr) characterCameraTransform = characterCamera->transform();
    if (trackController == nullptr) trackController = TrackController::Instance();
    if (game == nullptr) game = Game::Instance();
    // listened_ remembers which game holds the subscription, so repeated calls do not add another
    // and OnDestroy knows where to remove it.
    if (game != nullptr && listened_ != game) {
        game->OnStageMenuSequence.Remove(this, &SpeedUp::HandleOnStageMenu);
        game->OnStageMenuSequence.Add(this, &SpeedUp::HandleOnStageMenu);
        listened_ = game;
    }
}

void SpeedUp::HandleSwipe(SwipeDir swipeDir) {
    if (character == nullptr || game == nullptr) return;
    // Jumps and rolls have no effect during the boost.
    if (swipeDir != SwipeDir::Left && swipeDir != SwipeDir::Right) return;
    if (character->forceToOneway) return;
    // Uses the level speed without the boost: a length of 30 at level speed 100 gives 0.3 seconds,
    // however fast the runner is really going.
    const float level = game->CurrentLevelSpeed();
    const float duration = level > 0.0f ? characterChangeTrackLength / level : characterChangeTrackLength;
    character->ChangeTrack(swipeDir == SwipeDir::Left ? -1 : 1, duration, false);
}

void SpeedUp::HandleCriticalHit(bool isShake) {
    if (isShake && characterCamera != nullptr && characterCamera->CameraShakeController != nullptr)
        characterCamera->CameraShakeController->Shake();
    if (game != nullptr && game->gameManager != nullptr) game->gameManager->HandleCriticalHit();
}

void SpeedUp::StandUp() {
    if (character != nullptr && character->characterCollider != nullptr)
        character->characterCollider->SetDirection(1);
}

// Cleans up after a boost that was cut short. One that finished has already cleared boosting_, so
// the stop is not announced twice.
void SpeedUp::Leave() {
    if (!boosting_) return;
    boosting_ = false;
    StandUp();
    NotifyOnStop();
}

// Expects the caller to have advanced z already. The position is computed from x and z, so height
// comes from the track and gravity plays no part.
void SpeedUp::FrameEnd(float dt) {
    const Vector3 track = trackController != nullptr
                              ? trackController->GetPosition(character->x, character->z)
                              : Vector3(character->x, 0.0f, character->z);
    characterTransform->SetPosition(track + Vector3(0.0f, kAboveTrack, 0.0f));
    if (characterCamera != nullptr)
        characterCamera->UpdatePosition(characterTransform->position(), Quaternion::identity(), dt, false);
    game->UpdateMeters();
    game->LayTrackChunks();
}

Routine SpeedUp::Begin() {
    TakeReferences();
    if (character == nullptr || game == nullptr) co_return;
    boosting_ = true;
    character->inAirJump = false;
    character->StopStumble();
    NotifyOnStart();
    extraSpeed = maxSpeed;
    // The first phase keeps the level speed of its start.
    const float ahead = game->CurrentLevelSpeed() + maxSpeed;
    if (characterCamera != nullptr)
        characterCamera->SetCameraTransition(CameraFollowMode::SpeedUp, speedupAheadDuration, nullptr);
    for (float t = 0.0f; t < speedupAheadDuration;) {
        const float dt = Time::deltaTime();
        character->z += ahead * dt;
        FrameEnd(dt);
        t += dt;
        co_await NextFrame();
    }
    // The transition lasts twice the time the distance would take at full speed: 600 at 100 + 100
    // gives 3 * 2 = 6 seconds.
    if (characterCamera != nullptr)
        characterCamera->SetCameraTransition(CameraFollowMode::SpeedDown,
                                             totalDistance / (game->CurrentLevelSpeed() + maxSpeed) * 2.0f,
                                             nullptr);
    const float endZ = character->z + totalDistance;
    while (character->z < endZ) {
        const float dt = Time::deltaTime();
        // The curve is read by distance covered, from 0 towards 1: with 150 of 600 left it is
        // evaluated at 0.75.
        extraSpeed = speedCurve.Evaluate(1.0f - (endZ - character->z) / totalDistance) * maxSpeed;
        character->z += (game->CurrentLevelSpeed() + extraSpeed) * dt;
        FrameEnd(dt);
        co_await NextFrame();
    }
    // Cleared before the stop is announced and the state changes, so a Leave that follows finds
    // nothing to do.
    boosting_ = false;
    StandUp();
    NotifyOnStop();
    game->ChangeState(game->running);
}
