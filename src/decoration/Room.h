#pragma once

#include <string>
#include <vector>

#include "core/catalogue/Characters.h"

namespace Cultivate {

/// One room of the decoration game.
class Room {
public:
    /// Room id (10001, 20001, ...).
    int id = 0;
    /// Localisation key of the room's name.
    std::string s_descripe;
    /// Resource path of the room's picture.
    std::string bgPath;
    /// Ids of the categories unlocked with the room.
    std::vector<int> firstCategory;
    /// The reward character bound to the room.
    Characters::CharacterType characterType = Characters::CharacterType::none;
    /// The room is announced but not playable yet.
    bool isLocked = false;
};

}  // namespace Cultivate
