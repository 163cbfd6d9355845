#include "character/Helmet.h"

#include "core/profile/GameDataInfo.h"

Helmets::HelmType Helmet::GetCurrentEquippedHelmet() {
    return GameDataInfo::Instance().currentHelmet();
}
