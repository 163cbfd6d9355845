#pragma once

#include "character/RacePlayerRendering.h"

/// The player's animation driver. So far the single instance whose clip-name table the helmet clip
/// sets write into; the player's own event handlers come with the player runner.
class CharacterRendering : public RacePlayerRendering {
public:
    /// The player's driver in the loaded scenes, or null.
    static CharacterRendering* Instance();
};
