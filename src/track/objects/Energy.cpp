#include "track/objects/Energy.h"

#include "run/GameStats.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<Energy>("Energy");
    return true;
}();

}  // namespace

void Energy::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    GameStats& stats = GameStats::Instance();
    stats.SetEnergy(stats.energy() + 1);
    if (pickupParticles != nullptr) pickupParticles->PickedupEnergy();
    IPickup::NotifyPickup(pickupParticles);
}
