#pragma once

#include "core/catalogue/Characters.h"

/// The state of the character screen: which character and outfit it shows. So far the shown
/// character and the selection for play; purchases come with the character shop.
class CharacterScreenManager {
public:
    /// The single manager, made on first use.
    static CharacterScreenManager& Instance();

    /// The character shown; before one is shown, the profile's current character (which is then kept).
    Characters::CharacterType CurrentShowCharacterType();
    /// Sets the character shown.
    void SetCurrentShowCharacterType(Characters::CharacterType type);
    /// The outfit shown.
    int CurrentShowThemeIndex() const { return currentShowThemeIndex; }
    /// Shows the character in that outfit and makes it the choice for play.
    void SelectCharacter(Characters::CharacterType type, int themeId);

private:
    Characters::CharacterType currentShowCharacterType = Characters::CharacterType::none;
    int currentShowThemeIndex = 0;
};
