#include "shop/CharacterScreenManager.h"

#include <memory>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Singletons.h"
#include "ui/framework/UIModelController.h"

namespace {

std::unique_ptr<CharacterScreenManager> manager;

}  // namespace

CharacterScreenManager& CharacterScreenManager::Instance() {
    if (!manager) {
        manager = std::make_unique<CharacterScreenManager>();
        engine::Singletons::Register([] { manager.reset(); });
    }
    return *manager;
}

Characters::CharacterType CharacterScreenManager::CurrentShowCharacterType() {
    if (currentShowCharacterType == Characters::CharacterType::none) {
        currentShowCharacterType =
            static_cast<Characters::CharacterType>(GameDataInfo::Instance().currentCharacter());
    }
    return currentShowCharacterType;
}

void CharacterScreenManager::SetCurrentShowCharacterType(Characters::CharacterType type) {
    currentShowCharacterType = type;
}

void CharacterScreenManager::SelectCharacter(Characters::CharacterType type, int themeId) {
    currentShowCharacterType = type;
    currentShowThemeIndex = themeId;
    UIModelController::SelectCharacterForPlay(type, themeId);
}
