/*
 * Keeps the rooms in a map for lookup by id and, beside it, a list of ids for their order. Add
 * fills both together, so each id it adds appears once in each.
 */
#include "decoration/Blackboard.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"

namespace Cultivate {

namespace {

std::unique_ptr<Blackboard> instance;

}  // namespace

Blackboard& Blackboard::Instance() {
    if (!instance) {
        instance = std::make_unique<Blackboard>();
        // After this callback runs, the next Instance() call builds an empty catalogue, and
        // references taken earlier dangle.
        engine::Singletons::Register([] { instance.reset(); });
    }
    return *instance;
}

void Blackboard::Add(const Room& room) {
    if (RoomDict.contains(room.id)) {
        engine::Debug::LogWarning("Has Contains the key " + std::to_string(room.id));
        return;
    }
    RoomDict.emplace(room.id, room);
    roomsOrder.push_back(room.id);
}

const Room* Blackboard::GetRoomByID(int id) const {
    auto it = RoomDict.find(id);
    return it == RoomDict.end() ? nullptr : &it->second;
}

int Blackboard::IndexOfRoom(int id) const {
    auto it = std::find(roomsOrder.begin(), roomsOrder.end(), id);
    return it == roomsOrder.end() ? -1 : static_cast<int>(it - roomsOrder.begin());
}

const Room* Blackboard::IsBindWithRoom(Characters::CharacterType characterType) const {
    // Walks the order list because the map is sorted by id, which could pick a different room when
    // several share a character.
    for (int id : roomsOrder) {
        const Room* room = GetRoomByID(id);
        if (room != nullptr && room->characterType == characterType) return room;
    }
    return nullptr;
}

}  // namespace Cultivate
