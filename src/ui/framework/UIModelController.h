#pragma once

#include "core/catalogue/Characters.h"

/// Puts 3D character models into the 2D screens. So far only the choice of the character for play
/// exists; the models come with the UI framework.
class UIModelController {
public:
    /// Makes the character and outfit the current choice for play, as the character screen's select
    /// button does.
    static void SelectCharacterForPlay(Characters::CharacterType characterType, int themeIndex);
};
