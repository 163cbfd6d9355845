/*
 * Makes the shared table known by name and reachable from other widgets. During static
 * initialisation the registration ties a string key to each of its public data members; at run
 * time Instance searches for the table, keeps what it finds in a static reference and hands that
 * out to callers such as the footer. OnDestroy drops the reference when the kept table goes, so
 * the next Instance call searches again and can find the table of a newly loaded scene.
 */
#include "ui/widgets/UIPosScalesAndNGUIAtlas.h"

#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
// The flag exists for its initialiser, which runs the registration once per program without
// anything having to call it. The anonymous namespace keeps the name private to this source file,
// so the same name can be used for the same purpose in others.
const bool registered = [] {
    // Each key is given beside a member pointer. The compiler checks the pointer but not the
    // string, so a misspelt key still builds, and renaming a member leaves its key as it was. A
    // member added to the header needs its own entry here to be known to the registry. Model
    // placements come as position, scale and rotation, except the gameover and raceGameover sets,
    // which have no position.
    ComponentRegistry::Register<UIPosScalesAndNGUIAtlas>("UIPosScalesAndNGUIAtlas")
        .Field("saveMeCharacterModelLocalPos", &UIPosScalesAndNGUIAtlas::saveMeCharacterModelLocalPos)
        .Field("saveMeCharacterModelLocalScl", &UIPosScalesAndNGUIAtlas::saveMeCharacterModelLocalScl)
        .Field("saveMeCharacterModelLocalRot", &UIPosScalesAndNGUIAtlas::saveMeCharacterModelLocalRot)
        .Field("characterScreenCharacterModelLocalPos",
               &UIPosScalesAndNGUIAtlas::characterScreenCharacterModelLocalPos)
        .Field("characterScreenCharacterModelLocalScl",
               &UIPosScalesAndNGUIAtlas::characterScreenCharacterModelLocalScl)
        .Field("characterScreenCharacterModelLocalRot",
               &UIPosScalesAndNGUIAtlas::characterScreenCharacterModelLocalRot)
        .Field("charSpecialsCharacterModelLocalPos",
               &UIPosScalesAndNGUIAtlas::charSpecialsCharacterModelLocalPos)
        .Field("charSpecialsCharacterModelLocalScl",
               &UIPosScalesAndNGUIAtlas::charSpecialsCharacterModelLocalScl)
        .Field("charSpecialsCharacterModelLocalRot",
               &UIPosScalesAndNGUIAtlas::charSpecialsCharacterModelLocalRot)
        .Field("helmetScreenCharacterModelLocalPos",
               &UIPosScalesAndNGUIAtlas::helmetScreenCharacterModelLocalPos)
        .Field("helmetScreenCharacterModelLocalScl",
               &UIPosScalesAndNGUIAtlas::helmetScreenCharacterModelLocalScl)
        .Field("helmetScreenCharacterModelLocalRot",
               &UIPosScalesAndNGUIAtlas::helmetScreenCharacterModelLocalRot)
        .Field("celebrationCharacterUnlockCharacterModelLocalPos",
               &UIPosScalesAndNGUIAtlas::celebrationCharacterUnlockCharacterModelLocalPos)
        .Field("celebrationCharacterUnlockCharacterModelLocalScl",
               &UIPosScalesAndNGUIAtlas::celebrationCharacterUnlockCharacterModelLocalScl)
        .Field("celebrationCharacterUnlockCharacterModelLocalRot",
               &UIPosScalesAndNGUIAtlas::celebrationCharacterUnlockCharacterModelLocalRot)
        .Field("celebrationHelmUnlockCharacterModelLocalPos",
               &UIPosScalesAndNGUIAtlas::celebrationHelmUnlockCharacterModelLocalPos)
        .Field("celebrationHelmUnlockCharacterModelLocalScl",
               &UIPosScalesAndNGUIAtlas::celebrationHelmUnlockCharacterModelLocalScl)
        .Field("celebrationHelmUnlockCharacterModelLocalRot",
               &UIPosScalesAndNGUIAtlas::celebrationHelmUnlockCharacterModelLocalRot)
        .Field("celebrationHighScoreCharacterModelLocalPos",
               &UIPosScalesAndNGUIAtlas::celebrationHighScoreCharacterModelLocalPos)
        .Field("celebrationHighScoreCharacterModelLocalScl",
               &UIPosScalesAndNGUIAtlas::celebrationHighScoreCharacterModelLocalScl)
        .Field("celebrationHighScoreCharacterModelLocalRot",
               &UIPosScalesAndNGUIAtlas::celebrationHighScoreCharacterModelLocalRot)
        .Field("gameoverCharacterModelLocalScl", &UIPosScalesAndNGUIAtlas::gameoverCharacterModelLocalScl)
        .Field("gameoverCharacterModelLocalRot", &UIPosScalesAndNGUIAtlas::gameoverCharacterModelLocalRot)
        .Field("raceGameoverCharacterModelLocalScl",
               &UIPosScalesAndNGUIAtlas::raceGameoverCharacterModelLocalScl)
        .Field("raceGameoverCharacterModelLocalRot",
               &UIPosScalesAndNGUIAtlas::raceGameoverCharacterModelLocalRot)
        .Field("tryCharacterModelLocalPos", &UIPosScalesAndNGUIAtlas::tryCharacterModelLocalPos)
        .Field("tryCharacterModelLocalScl", &UIPosScalesAndNGUIAtlas::tryCharacterModelLocalScl)
        .Field("tryCharacterModelLocalRot", &UIPosScalesAndNGUIAtlas::tryCharacterModelLocalRot)
        .Field("coin", &UIPosScalesAndNGUIAtlas::coin)
        .Field("key", &UIPosScalesAndNGUIAtlas::key)
        .Field("fragment", &UIPosScalesAndNGUIAtlas::fragment)
        .Field("sliverBox", &UIPosScalesAndNGUIAtlas::sliverBox)
        .Field("CM", &UIPosScalesAndNGUIAtlas::CM)
        .Field("DC", &UIPosScalesAndNGUIAtlas::DC)
        .Field("DS", &UIPosScalesAndNGUIAtlas::DS)
        .Field("FP", &UIPosScalesAndNGUIAtlas::FP)
        .Field("scorebooster", &UIPosScalesAndNGUIAtlas::scorebooster)
        .Field("headsprint", &UIPosScalesAndNGUIAtlas::headsprint)
        .Field("fillSpriteSelected", &UIPosScalesAndNGUIAtlas::fillSpriteSelected)
        .Field("fillSpriteGreen", &UIPosScalesAndNGUIAtlas::fillSpriteGreen)
        .Field("fillSpriteOrange", &UIPosScalesAndNGUIAtlas::fillSpriteOrange)
        .Field("fontColor", &UIPosScalesAndNGUIAtlas::fontColor)
        .Field("slotFormat", &UIPosScalesAndNGUIAtlas::slotFormat)
        .Field("footBgFormat", &UIPosScalesAndNGUIAtlas::footBgFormat)
        .Field("footIconFormat", &UIPosScalesAndNGUIAtlas::footIconFormat)
        .Field("achievementCellFillSpriteName", &UIPosScalesAndNGUIAtlas::achievementCellFillSpriteName)
        .Field("ingameHighScorePointsColor", &UIPosScalesAndNGUIAtlas::ingameHighScorePointsColor)
        .Field("ingameHighScoreScoreTxtColor", &UIPosScalesAndNGUIAtlas::ingameHighScoreScoreTxtColor)
        .Field("iphoneRate", &UIPosScalesAndNGUIAtlas::iphoneRate)
        .Field("attributeUpgradeBuyBtnEnoughSpriteName",
               &UIPosScalesAndNGUIAtlas::attributeUpgradeBuyBtnEnoughSpriteName)
        .Field("attributeUpgradeBuyBtnNormalSpriteName",
               &UIPosScalesAndNGUIAtlas::attributeUpgradeBuyBtnNormalSpriteName)
        .Field("dayLblActive", &UIPosScalesAndNGUIAtlas::dayLblActive)
        .Field("rewardLblActive", &UIPosScalesAndNGUIAtlas::rewardLblActive)
        .Field("dayLblInactive", &UIPosScalesAndNGUIAtlas::dayLblInactive)
        .Field("rewardLblInactive", &UIPosScalesAndNGUIAtlas::rewardLblInactive)
        .Field("greyFormat", &UIPosScalesAndNGUIAtlas::greyFormat)
        .Field("colorfulFormat", &UIPosScalesAndNGUIAtlas::colorfulFormat);
    return true;
}();
}  // namespace

// The result can be null and callers have to test it, as the footer does. A miss is not
// remembered: while no table is found, every call repeats the search, whereas a hit makes later
// calls a plain read until the table is destroyed.
UIPosScalesAndNGUIAtlas* UIPosScalesAndNGUIAtlas::Instance() {
    if (instance_.Get() == nullptr) instance_ = Object::FindObjectOfType<UIPosScalesAndNGUIAtlas>(true);
    return instance_.Get();
}

void UIPosScalesAndNGUIAtlas::OnDestroy() {
    // With tables A and B loaded and A kept, destroying B must leave the reference alone; an
    // unconditional reset would throw away the still valid A and force a new search. Destroying A
    // clears it, so that Instance does not go on giving out an object that is being torn down.
    if (instance_.Get() == this) instance_ = nullptr;
}
