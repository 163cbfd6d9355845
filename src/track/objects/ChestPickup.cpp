/*
 * Collecting the chest updates the guide, the profile stock, the run's statistics and the screen,
 * then passes to the base pickup handling. The guide and the ingame screen may be absent; stock
 * and score are updated regardless.
 */
#include "track/objects/ChestPickup.h"

#include "core/profile/GameDataInfo.h"
#include "meta/UIGuildNotify.h"
#include "run/GameStats.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"
#include "ui/screens/IngameScreen.h"

namespace {

const bool registered = [] {
    RegisterPickup<ChestPickup>("ChestPickup");
    return true;
}();

}  // namespace

void ChestPickup::NotifyPickup(PickupParticles* pickupParticles) {
    // This check comes before any counting, so a chest that cannot be collected changes nothing.
    if (!canPickup) return;
    if (UIGuildNotify* guide = UIGuildNotify::Instance()) guide->OnStart(UIGuildNotify::Type::Once, 1);
    GameDataInfo::Instance().IncreaseUpgradeAmount(PropType::sliverChest, 1);
    GameStats& stats = GameStats::Instance();
    stats.SetChestPickups(stats.chestPickups() + 1);
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    if (IngameScreen* screen = IngameScreen::instance) screen->ShowPickBox(PropType::sliverChest, 0.0f, 0.0f);
    stats.AddScoreForPickup(PropType::sliverChest);
    IPickup::NotifyPickup(pickupParticles);
}
