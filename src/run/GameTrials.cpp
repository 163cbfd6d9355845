#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "run/Game.h"
#include "shop/CharacterScreenManager.h"
#include "shop/CollectUpgradeManager.h"
#include "shop/Helmets.h"
#include "ui/framework/UIScreenController.h"

using namespace engine;

// The one-run trials of a locked character or helmet, and the campaign popups by campaign id.

namespace {

// The helmet trial is kept beside the character trial, so that a process ended during a trial run
// gives the helmet back at its next start as it gives the character back.
constexpr const char* kIsTestHelm = "isTestHelm";
constexpr const char* kPreHelmet = "preHelmet";

}  // namespace

bool Game::IsTestChar() {
    return PlayerPrefs::GetInt("isTestChar", 0) == 1;
}

void Game::SetIsTestChar(bool value) {
    PlayerPrefs::SetInt("isTestChar", value ? 1 : 0);
}

void Game::TestCharacter(int characterType, int themeId) {
    alreadyWatchTryRole = true;
    SetIsTestChar(true);
    GameDataInfo& profile = GameDataInfo::Instance();
    const auto current = static_cast<Characters::CharacterType>(profile.currentCharacter());
    // A locked character selected now cannot be kept: the one remembered earlier stays.
    if (profile.IsCharacterTypeUnlock(current)) {
        PlayerPrefs::SetInt("preCharacter", profile.currentCharacter());
        PlayerPrefs::SetInt("preCharacterSkin", profile.GetIndexForLastSelectedTheme(current));
    }
    CharacterScreenManager::Instance().SelectCharacter(static_cast<Characters::CharacterType>(characterType),
                                                       themeId);
}

void Game::TestHelmet(int helmType) {
    GameDataInfo& profile = GameDataInfo::Instance();
    IsTestHelm = true;
    preHelmet = static_cast<int>(profile.currentHelmet());
    PlayerPrefs::SetInt(kIsTestHelm, 1);
    PlayerPrefs::SetInt(kPreHelmet, preHelmet);
    profile.SetCurrentHelmet(static_cast<Helmets::HelmType>(helmType));
}

bool Game::IsInTest() const {
    return IsTestChar() || IsTestHelm;
}

void Game::ResetTest() {
    GameDataInfo& profile = GameDataInfo::Instance();
    if (IsTestChar()) {
        SetIsTestChar(false);
        int character = PlayerPrefs::GetInt("preCharacter", 0);
        int skin = PlayerPrefs::GetInt("preCharacterSkin", 0);
        // The settings file can be edited or damaged: a character the catalogue does not know would
        // become the runner. The trial still ends, on character 0, as a profile with such a character.
        if (Characters::Find(static_cast<Characters::CharacterType>(character)) == nullptr) {
            Debug::LogWarning("The character before the trial, " + std::to_string(character) +
                              ", is not in the catalogue; character 0 is chosen");
            character = 0;
            skin = 0;
        }
        const auto type = static_cast<Characters::CharacterType>(character);
        profile.SetCurrentCharacter(character);
        profile.SetLastSelectedTheme(type, skin);
        CharacterScreenManager::Instance().SelectCharacter(type, skin);
        profile.SaveIfDirty();
    }
    // The trial of this process, or one an ended process left in the settings store.
    if (!IsTestHelm && PlayerPrefs::GetInt(kIsTestHelm, 0) == 1) {
        IsTestHelm = true;
        preHelmet = PlayerPrefs::GetInt(kPreHelmet, preHelmet);
    }
    if (IsTestHelm) {
        IsTestHelm = false;
        PlayerPrefs::SetInt(kIsTestHelm, 0);
        const auto helmet = static_cast<Helmets::HelmType>(preHelmet);
        if (helmet != Helmets::HelmType::notset && Helmets::Find(helmet) == nullptr) {
            Debug::LogWarning("The helmet before the trial, " + std::to_string(preHelmet) +
                              ", is not in the catalogue; no helmet is worn");
            preHelmet = static_cast<int>(Helmets::HelmType::notset);
        }
        profile.SetCurrentHelmet(static_cast<Helmets::HelmType>(preHelmet));
        profile.SaveIfDirty();
    }
}

void Game::PushPopup(const std::string& title) {
    auto it = campaignInfoPair.find(title);
    if (it == campaignInfoPair.end()) return;
    if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup(it->second);
}

void Game::QueuePopup(const std::string& title) {
    auto it = campaignInfoPair.find(title);
    if (it == campaignInfoPair.end()) return;
    if (title == "22" && GameDataInfo::Instance().IsCharacterTypeUnlock(Characters::CharacterType::monster))
        return;
    if (UIScreenController* ui = UIScreenController::Instance()) ui->QueuePopup(it->second);
}

bool Game::CheckRole() const {
    const CollectUpgradeManager::Pack* pack = CollectUpgradeManager::Instance().GetPack("22");
    return pack != nullptr && pack->Check();
}
