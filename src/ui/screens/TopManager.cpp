/*
 * Gives other code access to the top bar's scene objects through a single registered instance, and
 * greys out its add buttons on request. The instance is set by Awake or, if asked for earlier, by
 * a search.
 */
#include "ui/screens/TopManager.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "run/InitAssets.h"

namespace {

engine::Ref<TopManager> registered;

const bool registeredFields = [] {
    engine::ComponentRegistry::Register<TopManager>("TopManager")
        .Field("coinAdd", &TopManager::coinAdd)
        .Field("keyAdd", &TopManager::keyAdd)
        .Field("Coin", &TopManager::Coin)
        .Field("Key", &TopManager::Key);
    return true;
}();

}  // namespace

TopManager* TopManager::Instance() {
    // The search runs only while nothing is registered, which covers callers that come before
    // Awake.
    if (!registered) registered = engine::Object::FindObjectOfType<TopManager>(true);
    return registered.Get();
}

void TopManager::Awake() {
    // The first instance wins; a later one does not replace it.
    if (!registered) registered = this;
}

void TopManager::OnDestroy() {
    // Only the registered instance clears the reference, so destroying a duplicate leaves the real
    // one in place.
    if (registered.Get() == this) registered = nullptr;
}

void TopManager::RefreshGuild(bool flag) {
    InitAssets* assets = InitAssets::Instance();
    for (engine::ui::Image* image : {coinAdd, keyAdd}) {
        if (image == nullptr) continue;
        // Touch handling below changes even when there are no assets to take a material from.
        if (assets != nullptr) image->SetMaterial(flag ? assets->GetUguiGrayMaterial() : assets->uguiDefault);
        image->SetRaycastTarget(!flag);
    }
}
