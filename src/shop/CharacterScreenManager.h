#pragma once

#include "core/catalogue/Characters.h"

/// The state of the character screen: which character and outfit it shows. So far only the shown
/// character exists; selection and purchases come with the character shop.
class CharacterScreenManager {
public:
    /// The single manager, made on first use.
    static CharacterScreenManager& Instance();

    /// The character shown; before one is shown, the profile's current character (which is then kept).
    Characters::CharacterType CurrentShowCharacterType();
    /// Sets the character shown.
    void SetCurrentShowCharacterType(Characters::CharacterType type);

private:
    Characters::CharacterType currentShowCharacterType = Characters::CharacterType::none;
};
