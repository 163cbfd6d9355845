#include "track/objects/FlypackPickup.h"

#include "run/Game.h"
#include "run/GameStats.h"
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
    GameStats& stats = GameStats::Instance();
    stats.SetFlypackPickups(stats.flypackPickups() + 1);
    if (Game* game = Game::Instance()) game->StartFlypack();
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}
