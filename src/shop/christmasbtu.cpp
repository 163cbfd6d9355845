/*
 * Decides in CheckShow whether the holiday pack button is active.
 */
#include "shop/christmasbtu.h"

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/UIGuildNotify.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<christmasbtu>("christmasbtu");
    return true;
}();

}  // namespace

void christmasbtu::CheckShow() {
    // The pack is copied once and kept; while none is found, each check asks the manager again.
    if (!Pack) {
        if (const CollectUpgradeManager::Pack* found = CollectUpgradeManager::Instance().GetRolePack())
            Pack = *found;
    }
    const UIGuildNotify* guide = UIGuildNotify::Instance();
    // With no guide object present the guide counts as finished, so its absence does not hide the
    // button.
    const bool guided = guide == nullptr || guide->IsFinished(UIGuildNotify::Type::Once, 1);
    gameObject()->SetActive(Pack && Pack->Check() && GameDataInfo::Instance().tutorialCompleted() && guided);
}
