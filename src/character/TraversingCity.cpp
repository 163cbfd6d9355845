/*
 * Runs the change from one city to the next as a single coroutine, Begin, which waits for the
 * screen to darken, moves track, runner and camera together, holds, and then hands control to
 * Running. TakeReferences fills the collaborators it needs, both at Start and again on entry.
 * Nearly every collaborator may be absent, in which case its step is skipped while the waits still
 * run. One instance is cached for Instance to return.
 */
#include "character/TraversingCity.h"

#include <algorithm>

#include "character/CameraFade.h"
#include "character/Character.h"
#include "character/CharacterCamera.h"
#include "character/CharacterRendering.h"
#include "character/Running.h"
#include "core/sound/IngameLoop.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "track/City.h"
#include "track/TrackController.h"

using namespace engine;

namespace {

// The first instance to wake or be found stays here until it is destroyed.
Ref<TraversingCity> registered;

const bool registeredComponent = [] {
    ComponentRegistry::Register<TraversingCity>("TraversingCity")
        .Field("cameraFade", &TraversingCity::cameraFade)
        .Field("nextCitySceneName", &TraversingCity::nextCitySceneName);
    return true;
}();

// The shortest wait before the city changes, whatever the fade.
constexpr float kMinimumDark = 0.5f;

}  // namespace

TraversingCity* TraversingCity::Instance() {
    // Covers calls made before Awake has registered the instance.
    if (!registered) registered = Object::FindObjectOfType<TraversingCity>(true);
    return registered.Get();
}

void TraversingCity::Awake() {
    if (!registered) registered = this;
}

void TraversingCity::Start() {
    TakeReferences();
}

void TraversingCity::OnDestroy() {
    // Only the registered instance clears the entry, so destroying a second one does not drop the
    // first.
    if (registered.Get() == this) registered = nullptr;
}

// Looks up only what is still null, so values set beforehand are kept and a later call can pick up
// what was not there earlier. The runner's transform and controller are fetched again on every
// call.
void TraversingCity::TakeReferences() {
    if (character == nullptr) character = Character::Instance();
    if (character != nullptr) {
        characterTransform = character->transform();
        characterController = character->GetComponent<CharacterController>();
    }
    if (characterRendering == nullptr) characterRendering = CharacterRendering::Instance();
    if (game == nullptr) game = Game::Instance();
    if (characterCamera == nullptr) characterCamera = CharacterCamera::Instance();
    if (trackController == nullptr) trackController = TrackController::Instance();
    // The states and the camera come from templates of their own, so the fade is the one on the
    // runner's camera unless the scene names another.
    if (cameraFade == nullptr && characterCamera != nullptr)
        cameraFade = characterCamera->GetComponent<CameraFade>();
}

Routine TraversingCity::Begin() {
    TakeReferences();
    progress = 0.0f;
    ao = false;
    if (SoundManager* sound = SoundManager::Instance()) {
        // Started as a routine of its own, so the music fades while the wait below runs; it needs
        // this component active and enabled.
        if (IngameLoop* music = sound->ingame.Get(); music != nullptr && isActiveAndEnabled())
            StartRoutine(music->MusicFader1(0.0f));
    }
    FadeData fade;
    if (cameraFade != nullptr) fade = cameraFade->SetToAndThenBack();
    // A fade-in of 0.3 s still waits 0.5 s, while one of 0.8 s waits the full 0.8 s.
    const float dark = std::max(fade.fadeInDuration, kMinimumDark);
    for (float waited = 0.0f; waited < dark; waited += Time::deltaTime())
        co_await NextFrame();

    if (trackController != nullptr && character != nullptr) {
        // The overshoot from the city change feeds the runner's placement, and the camera is reset
        // to the position read after that move, so these steps must keep their order.
        const float overshoot = trackController->ChangeToNextCity(true);
        trackController->SetCharacterPosition(character, overshoot);
        position = characterTransform->position();
        if (characterCamera != nullptr) characterCamera->Reset(position, Quaternion::identity(), true);
        if (game != nullptr) game->LayTrackChunks();
        const City* city = trackController->GetCurrentCity();
        // Without a current city the snow is switched off.
        if (characterRendering != nullptr)
            characterRendering->ActivateSnow(city != nullptr && city->allowSnow);
    }

    // Ends 0.1 s before the fade's on-time does; an on-time of 0.1 s or less gives no hold at all.
    for (float held = 0.0f; held < fade.onDuration - 0.1f; held += Time::deltaTime())
        co_await NextFrame();
    if (game != nullptr) game->ChangeState(Running::Instance());
}
