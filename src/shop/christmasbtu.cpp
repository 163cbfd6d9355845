#include "shop/christmasbtu.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<christmasbtu>("christmasbtu");
    return true;
}();

}  // namespace

void christmasbtu::CheckShow() {
    // Taking the character pack and its window comes with CollectUpgradeManager; without a pack it hides.
    gameObject()->SetActive(false);
}
