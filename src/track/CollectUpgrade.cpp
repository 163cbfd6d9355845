#include "track/CollectUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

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
    (void)objects;
    // Keeping the item of an open character-pack campaign comes with CollectUpgradeManager; without
    // it no campaign is open, and no item shows.
    for (GameObject* item : {Bracelet, Headset, Lollipop, NewYear, Lovely, Clover, Easter, Sport})
        if (item != nullptr) item->SetActive(false);
}
