#include "shop/HelmetManager.h"

#include "core/profile/GameDataInfo.h"

HelmetManager& HelmetManager::Instance() {
    static HelmetManager manager;
    return manager;
}

Helmets::HelmType HelmetManager::CurrentlyEquippedHelmet() const {
    return GameDataInfo::Instance().currentHelmet();
}
