/*
 * Registers the token and, on collection, stores the next track order before requesting the
 * transition.
 */
#include "track/objects/TransltionPickup.h"

#include "run/Game.h"
#include "track/TrackController.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<TransltionPickup>("TransltionPickup")
        .Field("nextTrackOrder", &TransltionPickup::nextTrackOrder);
    return true;
}();

}  // namespace

void TransltionPickup::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    (void)pickupParticles;
    // Written before PickupTransition so that the request already finds the new order; the base
    // handling comes last.
    if (TrackController* track = TrackController::Instance()) track->nextTrackOrder = nextTrackOrder;
    if (Game* game = Game::Instance()) game->PickupTransition();
    IPickup::NotifyPickup(pickupParticles);
}
