#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color32.h"

/// One extra outfit ("theme") of a character.
class CharacterTheme {
public:
    /// Price of the outfit, in the unit of `unlockType`.
    int price = 0;
    /// How the outfit is unlocked (the values of `Characters::UnlockType`; the outfit screen reads them).
    int unlockType = 0;
    /// Background colour of the outfit's button.
    engine::Color32 buttonBgColor;
    /// Icon colour of the outfit's button.
    engine::Color32 buttonIconColor;
    /// Localisation key of the outfit's title.
    std::string s_title;
    /// The title in the player's language.
    std::string Title() const;
    /// Position key of the outfit in the outfit screen, ascending.
    int uiPriority = 0;

    /// Fills the outfit from its JSON text, leaving absent members as they are; returns it.
    CharacterTheme& Parse(std::string_view json);
    /// The outfit's JSON text.
    std::string ToJson() const;

    /// The four channels as "r,g,b,a".
    static std::string Color32ToString(const engine::Color32& color);
    /// Reads "r,g,b,a": fewer than four pieces give all channels 0; a piece that does not read gives 0.
    static engine::Color32 StringToColor32(std::string_view text);
};
