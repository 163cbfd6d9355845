#include "track/objects/GemPickup.h"

#include <string>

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

// Made at start-up: a pickup in the middle of a run sends its statistics without asking for memory.
const std::string kNoEvent;
const std::string kGemsInRun = "get_gems_in_game_run";

}  // namespace

void GemPickup::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    GameDataInfo::Instance().AddSaveGemToUnlock();
    OlmoCloud::Instance().Statistics(kNoEvent, kNoEvent, kGemsInRun, 0, 1, nullptr);
    GameStats& stats = GameStats::Instance();
    stats.SetSaveMeSymbolPickup(stats.saveMeSymbolPickup() + 1);
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    stats.AddScoreForPickup(PropType::gem);
    IPickup::NotifyPickup(pickupParticles);
}
