/*
 * Holds the character and outfit on show and passes them on as the selection for play. Both values
 * start as "not set" and are filled from the profile on first read; setters overwrite them, and
 * SelectCharacterForPlay reads them through the getters, so it works even if nothing was shown
 * before.
 */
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
    // The value none means "not set yet". Once filled, the value no longer follows the profile;
    // setting none again makes the next read fetch it anew.
    if (currentShowCharacterType == Characters::CharacterType::none) {
        currentShowCharacterType =
            static_cast<Characters::CharacterType>(GameDataInfo::Instance().currentCharacter());
    }
    return currentShowCharacterType;
}

void CharacterScreenManager::SetCurrentShowCharacterType(Characters::CharacterType type) {
    currentShowCharacterType = type;
}

int CharacterScreenManager::CurrentShowCharacterThemeId() {
    if (currentShowCharacterThemeId == -1)
        currentShowCharacterThemeId = GameDataInfo::Instance().currentThemeIndex();
    return currentShowCharacterThemeId;
}

void CharacterScreenManager::SetCurrentShowCharacterThemeId(int themeId) {
    currentShowCharacterThemeId = themeId;
}

void CharacterScreenManager::SelectCharacter() {
    onSelectCharacter.Invoke();
}

void CharacterScreenManager::SelectCharacter(Characters::CharacterType type, int themeId) {
    // Both values must be stored before the call below, which takes its choice from them.
    currentShowCharacterType = type;
    currentShowCharacterThemeId = themeId;
    SelectCharacterForPlay();
}

void CharacterScreenManager::SelectCharacterForPlay() {
    if (UIModelController::Instance() != nullptr)
        UIModelController::SelectCharacterForPlay(CurrentShowCharacterType(), CurrentShowCharacterThemeId());
    // Fired after the controller has been given the choice, and also when there is no controller.
    onSelectCharacter.Invoke();
}
