#pragma once

#include "core/catalogue/Characters.h"

/// One character the save-me offer may let the player try, with its weight in the draw.
class OneTryCharacter {
public:
    /// The character.
    Characters::CharacterType character = Characters::CharacterType::slick;
    /// Weight of the draw; 0 takes it out.
    int pobliProbability = 1;
    /// Offers left; set to 3 when the system starts.
    int NotUseCount = 3;
};
