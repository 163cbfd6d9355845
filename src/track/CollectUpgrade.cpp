/*
 * Links the campaign item objects to scene data and leaves the choice among them to
 * CollectUpgradeManager.
 */
#include "track/CollectUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "shop/CollectUpgradeManager.h"

using namespace engine;

namespace {

// A new item needs a Field line here as well as its member, or scene data cannot fill the pointer.
const bool registered = [] {
    ComponentRegistry::Register<CollectUpgrade>("CollectUpgrade")
        .Field("Bracelet", &CollectUpgrade::Bracelet)
        .Field("Headset", &CollectUpgrade::Headset)
        .Field("Lollipop", &CollectUpgrade::Lollipop)
        .Field("NewYear", &CollectUpgrade::NewYear)
        .Field("Lovely", &CollectUpgrade::Lovely)
        .Field("Clover", &CollectUpgrade::Clover)
        .Field("Easter", &CollectUpgrade::Easter)
        .Field("Sport", &CollectUpgrade::Sport);
    return true;
}();

}  // namespace

void CollectUpgrade::PerformRandomizer(std::vector<GameObject*>& objects) {
    // Passes itself so the manager can reach the item pointers.
    CollectUpgradeManager::Instance().PerformSelection(this, objects);
}
