#include "track/objects/GemPickup.h"

#include "core/profile/GameDataInfo.h"
#include "online/OlmoCloud.h"
#include "run/GameStats.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<GemPickup>("GemPickup");
    return true;
}();

}  // namespace

void GemPickup::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    GameDataInfo::Instance().AddSaveGemToUnlock();
    OlmoCloud::Instance().Statistics("", "", "get_gems_in_game_run", 0, 1, nullptr);
    GameStats& stats = GameStats::Instance();
    stats.SetSaveMeSymbolPickup(stats.saveMeSymbolPickup() + 1);
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    stats.AddScoreForPickup(PropType::gem);
    IPickup::NotifyPickup(pickupParticles);
}
