/*
 * Handles the pickup that launches a spring jump. Activation reports its z to TrackController and
 * plays the animation; deactivation hides it and blocks collection. NotifyPickup counts the
 * pickup, starts the jump and plays the power-up effect before the base class handles the rest.
 */
#include "track/objects/SpringJumpPickup.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "track/TrackController.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<SpringJumpPickup>("SpringJumpPickup")
        .Field("anim", &SpringJumpPickup::anim)
        .Field("willShowPickup", &SpringJumpPickup::willShowPickup);
    return true;
}();

}  // namespace

void SpringJumpPickup::Awake() {
    IPickup::Awake();
    OnDeactivate();
}

void SpringJumpPickup::OnActivate() {
    IPickup::OnActivate();
    if (TrackController* track = TrackController::Instance())
        track->SetLastSpringJumpSpawnZ(transform()->position().z);
    if (anim != nullptr) {
        // OnDeactivate leaves the animation disabled, so it is enabled again before playing.
        anim->SetEnabled(true);
        anim->Play();
    }
}

void SpringJumpPickup::OnDeactivate() {
    SetVisible(false);
    canPickup = false;
    if (anim != nullptr) {
        anim->Stop();
        anim->SetEnabled(false);
    }
}

void SpringJumpPickup::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    Game* game = Game::Instance();
    // During a flight the call ends before anything is counted, and canPickup is left unchanged.
    if (game != nullptr && game->IsInFlypackMode()) return;
    GameStats& stats = GameStats::Instance();
    stats.SetSpringJumperPickups(stats.springJumperPickups() + 1);
    // Without a Game there is no jump, but the statistic and the effect still go ahead.
    if (game != nullptr) game->StartSpringJump(willShowPickup);
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}
