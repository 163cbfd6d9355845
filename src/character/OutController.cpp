/*
 * Runs the game state in which the runner moves on under gravity alone or the camera follows a
 * sequence's transform. Begin is the per-frame loop and lasts while IsActive is set;
 * NotifyOnPlayDirectorStart switches it from moving the runner to following the target. Both ways
 * out, the loop's own end and Leave, go through Restore, and running_ tells whether there is still
 * something to restore.
 */
#include "character/OutController.h"

#include "character/Character.h"
#include "character/CharacterAttachmentCollection.h"
#include "character/CharacterCamera.h"
#include "character/CharacterModel.h"
#include "character/Helmet.h"
#include "character/Running.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "track/TrackController.h"

using namespace engine;

namespace {

Ref<OutController> registered;

const bool registration = [] {
    ComponentRegistry::Register<OutController>("OutController");
    return true;
}();

}  // namespace

OutController* OutController::Instance() {
    if (!registered) registered = Object::FindObjectOfType<OutController>(true);
    return registered.Get();
}

void OutController::Awake() {
    // The first instance to register stays; a later one does not replace it.
    if (!registered) registered = this;
}

void OutController::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

// Only empty pointers are filled, so every entry point can call this in any order and at little
// cost.
void OutController::TakeReferences() {
    if (trackController == nullptr) trackController = TrackController::Instance();
    if (character == nullptr) character = Character::Instance();
    if (game == nullptr) game = Game::Instance();
    if (characterCamera == nullptr) characterCamera = CharacterCamera::Instance();
}

// The character must be set; Begin checks it before the first step. The camera is optional.
void OutController::MoveStep() {
    character->ApplyGravity();
    character->MoveForward();
    if (characterCamera != nullptr)
        characterCamera->UpdatePosition(character->transform()->position(), Quaternion::identity(),
                                        Time::deltaTime(), true);
}

// Undoes what Begin and NotifyOnPlayDirectorStart changed for the helmet, the coin flag, the
// attachments and the shadow. The camera component is not switched back on here; Reset does that.
void OutController::Restore() {
    // A city opening bars the helmet only while it lasts.
    if (Helmet* helmet = Helmet::Instance()) helmet->isAllowed = true;
    GameStats::Instance().notCoinForHelmet = false;
    if (game != nullptr && game->Attachment() != nullptr) game->Attachment()->Continue();
    if (character != nullptr && character->characterModel != nullptr)
        character->characterModel->HideBlobShadow(true);
}

Routine OutController::Begin() {
    TakeReferences();
    // Leaving here happens before any flag is set or listener told, so nothing needs restoring.
    if (character == nullptr || game == nullptr) co_return;
    IsActive = true;
    running_ = true;
    move = true;
    NotifyOnStart();
    // With Start set, the helmet is barred and the coin flag raised for the length of the loop;
    // otherwise both are put to their normal values.
    if (Helmet* helmet = Helmet::Instance()) helmet->isAllowed = !Start;
    GameStats::Instance().notCoinForHelmet = Start;
    while (IsActive) {
        // Track laying, the track piece and the meters are updated in both modes; only the
        // movement and the camera source depend on move.
        game->LayTrackChunks();
        if (move) {
            MoveStep();
        } else if (target != nullptr && characterCamera != nullptr) {
            characterCamera->UpdatePosition(target->position(), target->rotation(), Time::deltaTime(), false);
        }
        character->CalcOnTrackPiece();
        game->UpdateMeters();
        co_await NextFrame();
    }
    // Cleared before Restore so that a Leave called from the stop notification or later returns at
    // once.
    running_ = false;
    Restore();
    NotifyOnStop();
    // The frame in which the loop ends still gets one movement step, even if a sequence had
    // stopped the runner.
    MoveStep();
    game->ChangeState(game->running);
}

// Ends the state from outside. Unlike the end of Begin, it sends no stop notification and does not
// change the game state. Repeated calls do nothing.
void OutController::Leave() {
    if (!running_) return;
    running_ = false;
    IsActive = false;
    Restore();
}

void OutController::NotifyOnPlayDirectorStart(Transform* sequenceCamera) {
    TakeReferences();
    if (game != nullptr && game->Attachment() != nullptr) game->Attachment()->PauseInOutControllerMode();
    // From the next pass of the loop the runner stands still and the camera takes its position
    // from target; with a null target the loop leaves the camera alone.
    move = false;
    target = sequenceCamera;
    if (characterCamera != nullptr && characterCamera->Camera() != nullptr)
        characterCamera->Camera()->SetEnabled(false);
    if (character != nullptr && character->characterModel != nullptr)
        character->characterModel->HideBlobShadow(false);
    if (characterCamera != nullptr)
        characterCamera->SetCameraTransition(CameraFollowMode::None, 0.0f, target);
    OnPlayDirectorStart.Invoke();
}

// Switches the runner's camera back on after a sequence and puts the animated model back at its
// parent's origin. The flags of the loop are left as they are.
void OutController::Reset() {
    TakeReferences();
    if (characterCamera != nullptr && characterCamera->Camera() != nullptr)
        characterCamera->Camera()->SetEnabled(true);
    if (character != nullptr && character->characterModel != nullptr) {
        if (Animation* animation = character->characterModel->GetAnimation())
            animation->transform()->SetLocalPosition(Vector3::zero());
    }
}
