#pragma once

#include <map>
#include <vector>

#include "core/catalogue/CharacterTheme.h"
#include "core/catalogue/Characters.h"

/// The catalogue of the characters' extra outfits, read once at start-up from "TExt/Characters/themes".
/// Outfit index 0 is a character's default outfit; index i from 1 is entry i - 1 of its list.
class CharacterThemes {
public:
    /// Each character's extra outfits; a character without an entry has only its default outfit.
    static inline std::map<Characters::CharacterType, std::vector<CharacterTheme>> characterCustomThemes;

    /// Loads the outfit resource; true when the table was built (it stays as it was otherwise).
    static bool LoadFile();
    /// The character's outfit list (the outfit screen sorts it in place), or null.
    static std::vector<CharacterTheme>* TryGetCustomThemesForChar(Characters::CharacterType character);
    /// The outfit at `index`: null for 0, for a character without a list, or beyond the list.
    static const CharacterTheme* GetThemeForCharacter(Characters::CharacterType character, int index);
    /// Authoring: one list of two empty outfits for each character 0 to 56, then saves.
    static void InitCharacterThemes();
    /// Authoring: writes the table to "/Resources/Text/Characters/themes.txt" under the data folder.
    static void SaveFile();
};
