#pragma once

#include "core/catalogue/Characters.h"
#include "engine/core/Event.h"

/// The state of the character screen: which character and outfit it shows, and the selection of that
/// choice for play. So far the shown character and outfit and the selection; purchases and unlocks
/// come with the character shop.
class CharacterScreenManager {
public:
    using OnSelectCharacterDelegate = engine::Event<>;
    /// Fired when a character is selected.
    OnSelectCharacterDelegate onSelectCharacter;

    /// The single manager, made on first use.
    static CharacterScreenManager& Instance();

    /// The character shown; before one is shown, the profile's current character (which is then kept).
    Characters::CharacterType CurrentShowCharacterType();
    /// Sets the character shown.
    void SetCurrentShowCharacterType(Characters::CharacterType type);
    /// The outfit shown; before one is shown, the profile's current outfit (which is then kept).
    int CurrentShowCharacterThemeId();
    /// Sets the outfit shown.
    void SetCurrentShowCharacterThemeId(int themeId);
    /// Fires onSelectCharacter only (for roads that made the choice already).
    void SelectCharacter();
    /// Shows that character and outfit and selects them for play.
    void SelectCharacter(Characters::CharacterType type, int themeId);
    /// The shown character and outfit become the profile's current ones (through the UI model
    /// controller, when it exists); then fires onSelectCharacter.
    void SelectCharacterForPlay();

private:
    Characters::CharacterType currentShowCharacterType = Characters::CharacterType::none;
    int currentShowCharacterThemeId = -1;
};
