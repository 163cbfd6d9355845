/*
 * Exposes the power-up children to the scene loader and passes the choice among them through a
 * static function pointer, which SpawnUpgradeManager sets in its constructor.
 */
#include "track/SpawnUpgrade.h"

#include "engine/scene/ComponentRegistration.h"

using namespace engine;

void (*SpawnUpgrade::performSelection)(SpawnUpgrade*, std::vector<GameObject*>&) = nullptr;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<SpawnUpgrade>("SpawnUpgrade")
        .Field("jigsaBlockwPickup", &SpawnUpgrade::jigsaBlockwPickup)
        .Field("doubleScoreMultiplier", &SpawnUpgrade::doubleScoreMultiplier)
        .Field("flypackPickup", &SpawnUpgrade::flypackPickup)
        .Field("doubleCoins", &SpawnUpgrade::doubleCoins)
        .Field("magnetBooster", &SpawnUpgrade::magnetBooster)
        .Field("mysteryBox", &SpawnUpgrade::mysteryBox)
        .Field("gem", &SpawnUpgrade::gem);
    return true;
}();

}  // namespace

void SpawnUpgrade::PerformRandomizer(std::vector<GameObject*>& objects) {
    // While the pointer is null nothing is appended, and the children keep whatever active state
    // they had.
    if (performSelection != nullptr) performSelection(this, objects);
}
