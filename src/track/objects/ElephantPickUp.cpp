/*
 * Starts the elephant ride on collection, after reporting one side mission step, and then hands
 * over to the base class, whose collection step ends in the OnDeactivate override here.
 */
#include "track/objects/ElephantPickUp.h"

#include "character/Elephant.h"
#include "meta/TasksManager.h"
#include "run/Game.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<ElephantPickUp>("ElephantPickUp");
    return true;
}();

}  // namespace

void ElephantPickUp::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    Game* game = Game::Instance();
    // Returning before the base call leaves canPickup true, so a refused elephant stays visible
    // and can still be collected by a later contact.
    if ((game != nullptr && game->IsInFlypackMode()) || Elephant::IsActive()) return;
    TasksManager::Instance().PlayerDidSideMission(TaskTarget::PickElephant, 1);
    if (game != nullptr) game->StartElephantRun();
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}

void ElephantPickUp::OnDeactivate() {
    SetVisible(false);
    canPickup = false;
}
