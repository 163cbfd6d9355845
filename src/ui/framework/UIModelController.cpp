#include "ui/framework/UIModelController.h"

#include "core/profile/GameDataInfo.h"

void UIModelController::SelectCharacterForPlay(Characters::CharacterType characterType, int themeIndex) {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetCurrentCharacter(static_cast<int>(characterType));
    profile.SetCurrentThemeIndex(themeIndex);
}
