/*
 * Collects a helmet jigsaw block and asks for the next one. The block and helmet ids come from
 * JigsawPickupManager through UpdateModel, and Awake registers the pickup there so that it
 * receives them. NotifyPickup uses the current ids for the run statistics and the on-screen box
 * before the manager replaces them.
 */
#include "track/objects/JigsawPickup.h"

#include "core/profile/PropType.h"
#include "engine/render/MeshFilter.h"
#include "run/GameStats.h"
#include "track/objects/JigsawPickupManager.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"
#include "ui/screens/IngameScreen.h"

namespace {

const bool registered = [] {
    RegisterPickup<JigsawPickup>("JigsawPickup")
        .Field("id", &JigsawPickup::id)
        .Field("meshFilter", &JigsawPickup::meshFilter);
    return true;
}();

}  // namespace

void JigsawPickup::Awake() {
    IPickup::Awake();
    if (JigsawPickupManager* manager = JigsawPickupManager::Instance()) manager->AddJigsawPickup(this);
}

void JigsawPickup::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    GameStats& stats = GameStats::Instance();
    stats.AddScoreForPickup(PropType::blocks);
    stats.PickupBlocks(blockId);
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
    if (IngameScreen* screen = IngameScreen::instance)
        screen->ShowPickBox(PropType::blocks, static_cast<float>(blockId), static_cast<float>(helmetId));
    // This must stay last: UpdateJigsaw overwrites blockId on the registered pickups, this one
    // included, so an earlier call would make the statistics or the box use the next block instead
    // of the one collected.
    if (JigsawPickupManager* manager = JigsawPickupManager::Instance()) manager->UpdateJigsaw();
}

void JigsawPickup::UpdateModel(int newBlockId, int newHelmetId) {
    blockId = newBlockId;
    helmetId = newHelmetId;
}
