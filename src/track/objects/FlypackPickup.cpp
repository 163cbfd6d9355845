#include "track/objects/FlypackPickup.h"

#include "engine/core/Debug.h"
#include "run/Game.h"
#include "run/GameStats.h"
#include "track/TrackController.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<FlypackPickup>("FlypackPickup");
    return true;
}();

}  // namespace

void FlypackPickup::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    // A flight lays its own pieces from where the track is laid now; where they are missing (the
    // special city begun just ahead) the jetpack is not taken, rather than a flight over nothing.
    if (TrackController* track = TrackController::Instance(); track != nullptr && !track->CanLayFlight()) {
        engine::Debug::Log("The jetpack is not taken: the track ahead lays no flight");
        return;
    }
    GameStats& stats = GameStats::Instance();
    stats.SetFlypackPickups(stats.flypackPickups() + 1);
    if (Game* game = Game::Instance()) game->StartFlypack();
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}
