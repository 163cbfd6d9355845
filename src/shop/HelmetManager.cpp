/*
 * Answers ownership questions from the helmet table and the profile, with jigsaw progress tried
 * before recorded purchases.
 */
#include "shop/HelmetManager.h"

#include "core/profile/GameDataInfo.h"

HelmetManager& HelmetManager::Instance() {
    static HelmetManager manager;
    return manager;
}

Helmets::HelmType HelmetManager::CurrentlyEquippedHelmet() const {
    return GameDataInfo::Instance().currentHelmet();
}

bool HelmetManager::isHelmetUnlocked(Helmets::HelmType helmType) const {
    if (helmType == Helmets::HelmType::notset) return true;
    const Helmets::Helm* helm = Helmets::Find(helmType);
    if (helm == nullptr) return isHelmetUnlockedofBuy(helmType);
    if (helm->unlockType == Helmets::UnlockType::alwaysUnlocked) return true;
    const Helmets::HelmType assembling = GameDataInfo::Instance().HelmetUnlockingType();
    // With no helmet being assembled, every jigsaw helmet counts as finished.
    if (assembling == Helmets::HelmType::notset && helm->unlockType == Helmets::UnlockType::block)
        return true;
    // Helmets are assembled in order: while the one at index 3 is in progress, indexes 0 to 2 are
    // owned, and index 3 itself still needs a record.
    if (Helmets::IndexInOrder(assembling) > Helmets::IndexInOrder(helmType)) return true;
    return isHelmetUnlockedofBuy(helmType);
}

bool HelmetManager::isHelmetUnlockedofBuy(Helmets::HelmType helmType) const {
    const Helmets::Helm* helm = Helmets::Find(helmType);
    if (helm != nullptr && (helm->unlockType == Helmets::UnlockType::alwaysUnlocked ||
                            helm->unlockType == Helmets::UnlockType::free))
        return true;
    return GameDataInfo::Instance().HelmetUnlockRecorded(helmType);
}
