/*
 * Holds default placements, sprite names and colours that widgets read through Instance instead of
 * keeping their own. The initialisers give the values of a fresh table; the registration ties each
 * of these data members to a key, so a new member here needs an entry there. The footer, for one,
 * builds its button sprite names from two of them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

/// The scene's table of 3D model placements on the screens and of the sprite names and formats the
/// screens share.
class UIPosScalesAndNGUIAtlas : public engine::Behaviour {
public:
    /// The table in the loaded scenes (found on first use and kept), or null.
    static UIPosScalesAndNGUIAtlas* Instance();

    // The placements are independent even where their numbers agree, as here and for the character
    // unlock celebration: a change to one has to be repeated in the other if they are to stay
    // alike.
    engine::Vector3 saveMeCharacterModelLocalPos{-85.0f, -110.0f, -200.0f};
    engine::Vector3 saveMeCharacterModelLocalScl{21.0f, 21.0f, 21.0f};
    engine::Vector3 saveMeCharacterModelLocalRot{0.0f, 180.0f, 0.0f};
    engine::Vector3 characterScreenCharacterModelLocalPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 characterScreenCharacterModelLocalScl{21.0f, 21.0f, 21.0f};
    engine::Vector3 characterScreenCharacterModelLocalRot{0.0f, 180.0f, 0.0f};
    engine::Vector3 charSpecialsCharacterModelLocalPos{0.0f, -70.0f, 0.0f};
    engine::Vector3 charSpecialsCharacterModelLocalScl{21.0f, 21.0f, 21.0f};
    engine::Vector3 charSpecialsCharacterModelLocalRot{0.0f, 180.0f, 0.0f};
    engine::Vector3 helmetScreenCharacterModelLocalPos{-30.0f, 0.0f, 100.0f};
    engine::Vector3 helmetScreenCharacterModelLocalScl{21.0f, 21.0f, 21.0f};
    engine::Vector3 helmetScreenCharacterModelLocalRot{20.0f, 154.5f, 358.0f};
    engine::Vector3 celebrationCharacterUnlockCharacterModelLocalPos{-85.0f, -110.0f, -200.0f};
    engine::Vector3 celebrationCharacterUnlockCharacterModelLocalScl{21.0f, 21.0f, 21.0f};
    engine::Vector3 celebrationCharacterUnlockCharacterModelLocalRot{0.0f, 180.0f, 0.0f};
    engine::Vector3 celebrationHelmUnlockCharacterModelLocalPos{268.0f, -100.0f, -220.0f};
    engine::Vector3 celebrationHelmUnlockCharacterModelLocalScl{21.0f, 21.0f, 21.0f};
    engine::Vector3 celebrationHelmUnlockCharacterModelLocalRot{0.0f, 60.0f, 0.0f};
    engine::Vector3 celebrationHighScoreCharacterModelLocalPos{505.0f, -100.0f, -83.0f};
    engine::Vector3 celebrationHighScoreCharacterModelLocalScl{21.0f, 21.0f, 21.0f};
    engine::Vector3 celebrationHighScoreCharacterModelLocalRot{0.0f, 60.0f, 0.0f};
    // No position goes with this set or the race one; only scale and rotation come from the table.
    engine::Vector3 gameoverCharacterModelLocalScl{10.0f, 10.0f, 10.0f};
    engine::Vector3 gameoverCharacterModelLocalRot{0.0f, 180.0f, 0.0f};
    engine::Vector3 raceGameoverCharacterModelLocalScl{10.0f, 10.0f, 10.0f};
    engine::Vector3 raceGameoverCharacterModelLocalRot{0.0f, 180.0f, 0.0f};
    engine::Vector3 tryCharacterModelLocalPos{-100.0f, 0.0f, 0.0f};
    engine::Vector3 tryCharacterModelLocalScl{18.0f, 18.0f, 18.0f};
    engine::Vector3 tryCharacterModelLocalRot{0.0f, 180.0f, 0.0f};

    std::string coin = "coin";
    // The string is "gem", not the member's name.
    std::string key = "gem";
    std::string fragment = "fragment";
    std::string sliverBox = "A_baox";
    std::string CM = "cm";
    std::string DC = "dc";
    std::string DS = "ds";
    std::string FP = "fp";
    // Has the same text as FP and headsprint, but as a separate string: changing one leaves the
    // other two.
    std::string scorebooster = "fp";
    std::string headsprint = "fp";
    std::string fillSpriteSelected = "Character_Btn_Selected";
    std::string fillSpriteGreen = "Btn_Green";
    std::string fillSpriteOrange = "Btn_Orange";
    // Components run from 0 to 1, so 74 of 255 is stored as about 0.29 and 128 as about 0.50.
    engine::Color fontColor{0.0f, 74.0f / 255.0f, 128.0f / 255.0f, 1.0f};
    std::string slotFormat = "slot{0}";
    // The footer fills {0} with 1 for the selected button and 2 for one at rest.
    std::string footBgFormat = "Nsnow_btn_sdxz_0{0}";
    // Entry i belongs to the footer's Icons[i]. These are the names at rest; the selected sprite
    // is the same name with "_02" added, so a new entry needs both sprites.
    std::vector<std::string> footIconFormat{"Nsnow_icon_fanhui", "Nsnow_icon_roles", "Nsnow_icon_hb",
                                            "Nsnow_icon_sj", "Nsnow_icon_coins"};
    std::string achievementCellFillSpriteName = "Nsnow_btn_gman_0{0}";
    engine::Color ingameHighScorePointsColor{1.0f, 219.0f / 255.0f, 0.0f, 1.0f};
    engine::Color ingameHighScoreScoreTxtColor{1.0f, 219.0f / 255.0f, 0.0f, 1.0f};
    /// Model scales are divided by it.
    float iphoneRate = 1.121f;
    std::string attributeUpgradeBuyBtnEnoughSpriteName;
    std::string attributeUpgradeBuyBtnNormalSpriteName;
    engine::Color dayLblActive = engine::Color::white();
    engine::Color rewardLblActive = engine::Color::white();
    engine::Color dayLblInactive = engine::Color::white();
    engine::Color rewardLblInactive = engine::Color::white();
    std::string greyFormat;
    std::string colorfulFormat;

    void OnDestroy() override;

private:
    // One reference for the whole program; inline lets it be defined here without a line in a
    // source file.
    static inline engine::Ref<UIPosScalesAndNGUIAtlas> instance_;
};
