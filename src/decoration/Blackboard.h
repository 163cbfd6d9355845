#pragma once

#include <map>
#include <vector>

#include "core/catalogue/Characters.h"
#include "decoration/Room.h"

namespace Cultivate {

/// The static tables of the decoration game. So far it holds the rooms in their fixed order; the
/// furniture tables and the XML reader come with the decoration catalogue.
class Blackboard {
public:
    /// Rooms by id.
    std::map<int, Room> RoomDict;
    /// Room ids in catalogue order; a room's position here is its room index everywhere.
    std::vector<int> roomsOrder;

    /// The single catalogue, created empty on first use.
    static Blackboard& Instance();

    /// Adds a room by id and appends it to the room order; a duplicate id is refused with a warning.
    void Add(const Room& room);
    /// The room of that id, or null.
    const Room* GetRoomByID(int id) const;
    /// The position of the room in the room order, or -1.
    int IndexOfRoom(int id) const;
    /// The first room, in room order, bound to that character, or null.
    const Room* IsBindWithRoom(Characters::CharacterType characterType) const;
};

}  // namespace Cultivate
