#pragma once

#include "core/catalogue/CharacterThemes.h"
#include "core/catalogue/Characters.h"
#include "shop/Helmets.h"

/// For the harnesses that link the whole game: the character, outfit and helmet catalogues as the
/// shipped files give them. Parsing them costs far more than the rest of an input, so they are read
/// once and put back whole after each engine reset: nothing one input does to them reaches the next.
namespace fuzzsupport {

struct ShippedCatalogues {
    decltype(Characters::characterData) characters;
    decltype(Characters::characterOrder) characterOrder;
    decltype(CharacterThemes::characterCustomThemes) themes;
    decltype(Helmets::helmData) helmets;
    decltype(Helmets::helmOrder) helmetOrder;
};

/// Puts the shipped catalogues back (reading them on the first call).
inline void RestoreShippedCatalogues() {
    static const ShippedCatalogues shipped = [] {
        Characters::LoadFile();
        CharacterThemes::LoadFile();
        Helmets::Load();
        return ShippedCatalogues{Characters::characterData, Characters::characterOrder,
                                 CharacterThemes::characterCustomThemes, Helmets::helmData,
                                 Helmets::helmOrder};
    }();
    Characters::characterData = shipped.characters;
    Characters::characterOrder = shipped.characterOrder;
    CharacterThemes::characterCustomThemes = shipped.themes;
    Helmets::helmData = shipped.helmets;
    Helmets::helmOrder = shipped.helmetOrder;
}

}  // namespace fuzzsupport
