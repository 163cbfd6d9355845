#include "core/profile/GameDataInfo.h"
#include "engine/io/PlayerPrefs.h"
#include "run/Game.h"
#include "shop/CharacterScreenManager.h"

// A character trial lives in the settings store, so an application ended during the trial run puts
// the player's own character back at its next start; the helmet trial lives only in memory.

namespace {

constexpr const char* kIsTestChar = "isTestChar";
constexpr const char* kPreCharacter = "preCharacter";
constexpr const char* kPreCharacterSkin = "preCharacterSkin";

}  // namespace

bool Game::IsTestChar() {
    return engine::PlayerPrefs::GetInt(kIsTestChar, 0) == 1;
}

void Game::TestCharacter(Characters::CharacterType characterType, int themeId) {
    alreadyWatchTryRole = true;
    engine::PlayerPrefs::SetInt(kIsTestChar, 1);
    GameDataInfo& profile = GameDataInfo::Instance();
    const auto current = static_cast<Characters::CharacterType>(profile.currentCharacter());
    // A locked character cannot be kept: the earlier owned one stays remembered.
    if (profile.IsCharacterTypeUnlock(current)) {
        engine::PlayerPrefs::SetInt(kPreCharacter, profile.currentCharacter());
        engine::PlayerPrefs::SetInt(kPreCharacterSkin, profile.GetIndexForLastSelectedTheme(current));
    }
    CharacterScreenManager::Instance().SelectCharacter(characterType, themeId);
}

void Game::TestHelmet(Helmets::HelmType helmType) {
    IsTestHelm = true;
    GameDataInfo& profile = GameDataInfo::Instance();
    preHelmet = static_cast<int>(profile.currentHelmet());
    profile.SetCurrentHelmet(helmType);
}

bool Game::IsInTest() const {
    return IsTestChar() || IsTestHelm;
}

void Game::ResetTest() {
    GameDataInfo& profile = GameDataInfo::Instance();
    if (IsTestChar()) {
        engine::PlayerPrefs::SetInt(kIsTestChar, 0);
        const int character = engine::PlayerPrefs::GetInt(kPreCharacter, 0);
        const int skin = engine::PlayerPrefs::GetInt(kPreCharacterSkin, 0);
        const auto type = static_cast<Characters::CharacterType>(character);
        profile.SetCurrentCharacter(character);
        profile.SetLastSelectedTheme(type, skin);
        CharacterScreenManager::Instance().SelectCharacter(type, skin);
        profile.SaveIfDirty();
    }
    if (IsTestHelm) {
        IsTestHelm = false;
        profile.SetCurrentHelmet(static_cast<Helmets::HelmType>(preHelmet));
        profile.SaveIfDirty();
    }
}
