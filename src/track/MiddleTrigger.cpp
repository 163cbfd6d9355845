/*
 * Turns the player's entry into the zone into a cut-scene hand-over. The entry steers the runner
 * to the middle lane, puts the game into the scripted-movement state, and then enables the piece's
 * virtual cameras with the runner camera's field of view. A missing runner, state or camera skips
 * only its own step, and the rest still runs.
 */
#include "track/MiddleTrigger.h"

#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/OutController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"

using namespace engine;

namespace {

// The lane change to the middle lasts this long.
constexpr float kToMiddleSeconds = 0.2f;

const bool registration = [] {
    ComponentRegistry::Register<MiddleTrigger>("MiddleTrigger")
        .Field("mainCamera", &MiddleTrigger::mainCamera)
        .Field("_cameraStart", &MiddleTrigger::_cameraStart)
        .Field("start", &MiddleTrigger::start);
    return true;
}();

}  // namespace

void MiddleTrigger::Awake() {
    characterCamera = CharacterCamera::Instance();
    startCamera = _cameraStart != nullptr ? _cameraStart->GetComponent<VirtualCamera>() : nullptr;
}

void MiddleTrigger::OnTriggerEnter(Collider* other) {
    if (other == nullptr || !other->gameObject()->CompareTag("Player")) return;
    // Looked up again in case the camera did not exist yet at Awake.
    if (characterCamera == nullptr) characterCamera = CharacterCamera::Instance();
    if (Character* runner = Character::Instance()) runner->ChangeToMiddleTrack(kToMiddleSeconds);
    Game* game = Game::Instance();
    OutController* cutScene =
        game != nullptr && game->outController != nullptr ? game->outController : OutController::Instance();
    if (cutScene != nullptr && game != nullptr) {
        // Set before the state change, so the state already holds this piece's flag when it is
        // entered.
        cutScene->Start = start;
        game->ChangeState(cutScene);
    }
    const Camera* runnerCamera = characterCamera != nullptr ? characterCamera->Camera() : nullptr;
    for (VirtualCamera* camera : {mainCamera, startCamera}) {
        if (camera == nullptr) continue;
        camera->SetEnabled(true);
        if (runnerCamera != nullptr) camera->fieldOfView = runnerCamera->fieldOfView();
    }
    // Needs only the start transform, so the main camera is placed even when no virtual camera was
    // found there.
    if (mainCamera != nullptr && _cameraStart != nullptr)
        mainCamera->transform()->SetPositionAndRotation(_cameraStart->position(), _cameraStart->rotation());
}
