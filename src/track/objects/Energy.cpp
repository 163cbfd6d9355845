/*
 * Counts race energy when it is collected and spins the pickup while it is near the runner. The
 * spin has no update of its own: Awake subscribes onUpdate to the SpawnObject on the same object,
 * and OnDestroy takes the subscription back.
 */
#include "track/objects/Energy.h"

#include "run/GameStats.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"
#include "track/objects/PickupRotate.h"
#include "track/objects/SpawnObject.h"

namespace {

const bool registered = [] {
    RegisterPickup<Energy>("Energy");
    return true;
}();

}  // namespace

void Energy::Awake() {
    IPickup::Awake();
    if (auto* pooled = GetComponent<SpawnObject>()) {
        // Removing first keeps a single subscription if Awake runs again; two would spin the
        // pickup twice a frame.
        pooled->onUpdate.Remove(this, &Energy::onUpdate);
        pooled->onUpdate.Add(this, &Energy::onUpdate);
        spawnObject = pooled;
    }
    if (rotate == nullptr) rotate = GetComponent<PickupRotate>();
}

void Energy::OnDestroy() {
    // The cast gives null when no SpawnObject was stored, and then there is nothing to
    // unsubscribe.
    if (auto* pooled = dynamic_cast<SpawnObject*>(spawnObject.Get()))
        pooled->onUpdate.Remove(this, &Energy::onUpdate);
    IPickup::OnDestroy();
}

void Energy::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    GameStats& stats = GameStats::Instance();
    stats.SetEnergy(stats.energy() + 1);
    if (pickupParticles != nullptr) pickupParticles->PickedupEnergy();
    IPickup::NotifyPickup(pickupParticles);
}
