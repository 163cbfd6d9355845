/*
 * Fills a popup about one character attribute from three lookups made in turn: the character on
 * show, its attribute, and the matching upgrade. Show stops at the first lookup that fails, and
 * the widgets after that point keep what they had. The static attributeType selects the content,
 * so it must be set before Show runs.
 */
#include "ui/screens/AbilityPopup.h"

#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "core/text/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/CharacterScreenManager.h"
#include "track/Upgrades.h"
#include "ui/widgets/ImageEx.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<AbilityPopup>("AbilityPopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("title", &AbilityPopup::title)
        .Field("decription", &AbilityPopup::decription)
        .Field("icon", &AbilityPopup::icon)
        .Field("curDurationLvl", &AbilityPopup::curDurationLvl)
        .Field("nextDurationLvl", &AbilityPopup::nextDurationLvl)
        .Field("nextLvl", &AbilityPopup::nextLvl);
    return true;
}();

}  // namespace

void AbilityPopup::OnEnable() {
    if (nextLvl != nullptr) nextLvl->SetText(Localization::Get("Next_Level"));
}

void AbilityPopup::Show() {
    UIBaseScreen::Show();
    const Characters::Model* shown =
        Characters::Find(CharacterScreenManager::Instance().CurrentShowCharacterType());
    if (shown == nullptr) return;
    const Characters::CharacterAttribute* attribute = nullptr;
    for (const auto& a : shown->attributes) {
        if (a.type == attributeType) {
            attribute = &a;
            break;
        }
    }
    if (attribute == nullptr) return;
    if (title != nullptr) title->SetText(attribute->Decription());
    ImageEx::SetSpriteWithBuffer(icon, attribute->icon);
    ImageEx::MakePixelPerfect(icon, 2.0f);
    const int n = GameDataInfo::Instance().GetTiersOfCurrentShowCharacter(attributeType);
    // The name and icon come from the character's attribute, but the description and durations
    // belong to the upgrade, which is found by prop type; hence the conversion.
    const Upgrade* upgrade =
        Upgrades::Find(static_cast<int>(GameDataInfo::ConvertAttributeTypeToPropType(attributeType)));
    if (upgrade == nullptr) return;
    if (decription != nullptr) decription->SetText(upgrade->Description());
    if (curDurationLvl != nullptr)
        curDurationLvl->SetText(Localization::Format("For_Seconds", upgrade->GetDuration(n)));
    // With a max of 5, tier 4 shows GetDuration(5) as the next value. At tier 5 there is no next
    // one, so GetDuration(6) is not asked for.
    const bool more = n < attribute->max;
    if (more && nextDurationLvl != nullptr)
        nextDurationLvl->SetText(Localization::Format("For_Seconds", upgrade->GetDuration(n + 1)));
    // Set in both cases, because an earlier show at the top tier may have hidden these two texts.
    if (nextDurationLvl != nullptr) nextDurationLvl->gameObject()->SetActive(more);
    if (nextLvl != nullptr) nextLvl->gameObject()->SetActive(more);
}
