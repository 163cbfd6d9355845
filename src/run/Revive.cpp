/*
 * Plays a revive as a routine spread over several frames: effect and sound, a short wait, clearing
 * of the track, hand-over from the death state, then a jump or fall. SendRevive starts that
 * routine, while SendSkipRevive sets a flag on the death state instead. The character and track
 * controller are cached in Start, and the routine looks them up again if they are still null.
 */
#include "run/Revive.h"

#include "character/Character.h"
#include "character/Die.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "run/Game.h"
#include "track/TrackController.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/IngameScreen.h"

using namespace engine;

namespace {
Ref<Revive> registered;
}  // namespace

Revive* Revive::Instance() {
    if (!registered) registered = Object::FindObjectOfType<Revive>(true);
    return registered.Get();
}

void Revive::Awake() {
    if (!registered) registered = this;
}

void Revive::Start() {
    character = Character::Instance();
    trackController = TrackController::Instance();
}

void Revive::OnDestroy() {
    // A second copy being destroyed leaves the registered relay in place.
    if (registered.Get() == this) registered = nullptr;
}

void Revive::SendRevive() {
    StartRoutine(ReviveNow());
}

void Revive::SendSkipRevive() {
    if (Die* die = Die::Instance()) die->SetSkipRevive(true);
}

Routine Revive::ReviveNow() {
    if (character == nullptr) character = Character::Instance();
    if (trackController == nullptr) trackController = TrackController::Instance();
    if (reviveParticle != nullptr) {
        reviveParticle->gameObject()->SetActive(true);
        reviveParticle->Play();
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SetLoopState(LoopType::revive);
        sound->BackgroundSoundChange(false, false);
    }
    // With frames of 0.05 s the default 0.144 takes three passes; a delay of zero or less skips
    // the wait.
    for (float wait = WaitForParticlesDelay; wait > 0.0f; wait -= Time::deltaTime())
        co_await NextFrame();
    Game* game = Game::Instance();
    // A normalized speed of 1.5 clears 375 units from the runner's z; without a Game the factor is
    // 1.
    if (trackController != nullptr && character != nullptr)
        trackController->LayEmptyPieces(
            character->z, RemoveObstaclesDistance * (game != nullptr ? game->NormalizedGameSpeed() : 1.0f));
    if (game != nullptr && game->HitType() == static_cast<int>(BasePlayer::CriticalHitType::FallIntoWater) &&
        character != nullptr)
        character->MoveCharacterToRevivePosition();
    // Listeners of OnRevive run before the death state changes, those of OnSwitchToRunning after
    // it.
    OnRevive.Invoke();
    if (Die* die = Die::Instance()) die->Revive();
    OnSwitchToRunning.Invoke();
    co_await NextFrame();
    if (character != nullptr) {
        // The jumping and falling flags are written as opposites, one frame after the switch to
        // running.
        if (jumpAfterRevive) {
            character->SetIsJumping(true);
            character->SetIsFalling(false);
            character->verticalSpeed = character->CalculateJumpVerticalSpeed(15.0f);
        } else {
            character->SetIsFalling(true);
            character->SetIsJumping(false);
            character->IsGrounded.SetValue(false);
        }
    }
    if (reviveParticle != nullptr) reviveParticle->gameObject()->SetActive(false);
    if (UIScreenController* ui = UIScreenController::Instance();
        ui != nullptr && ui->GetTopScreenName() == "IngameUI") {
        if (auto* ingame = dynamic_cast<IngameScreen*>(ui->GetScreenFromCache("IngameUI")))
            ingame->SetCountDown();
    }
}
