/*
 * Collecting the item raises its campaign count and the run's count, reports the event online and
 * starts the campaign's fly effect from the item's position in the scene.
 */
#include "track/objects/CollectPickup.h"

#include "engine/core/Clock.h"
#include "online/OlmoCloud.h"
#include "run/GameStats.h"
#include "shop/CollectUpgradeManager.h"
#include "track/objects/PickupParticles.h"
#include "track/objects/PickupRegistration.h"

namespace {

const bool registered = [] {
    RegisterPickup<CollectPickup>("CollectPickup").Field("title", &CollectPickup::title);
    return true;
}();

}  // namespace

void CollectPickup::NotifyPickup(PickupParticles* pickupParticles) {
    if (!canPickup) return;
    CollectUpgradeManager& campaign = CollectUpgradeManager::Instance();
    // The new count is written back through the setter: an item standing at 4 becomes 5.
    campaign.SetItem(title, campaign.Item(title) + 1);
    GameStats& stats = GameStats::Instance();
    stats.SetCollectPickups(stats.collectPickups() + 1);
    // The title is part of the event name, so "star" would be reported as "Collect_activity_star".
    std::string event2 = "Collect_activity_" + title;
    const engine::DateTime today = engine::Clock::Today();
    OlmoCloud::Instance().Statistics("", event2, today.ToString("d"), 0, 1, nullptr);
    campaign.FlyStart(transform());
    if (pickupParticles != nullptr) pickupParticles->PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}
