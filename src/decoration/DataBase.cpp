/*
 * Holds the decoration progress and converts it to and from one line of text, with "?" between
 * sections and "," inside them. Save and Load must agree on the section positions, which LoadLevel
 * also relies on to read a level without touching the instance. Room states are stored by
 * position, so questions about a room id go through the order in Blackboard.
 */
#include "decoration/DataBase.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "decoration/Blackboard.h"
#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "engine/lang/Format.h"
#include "engine/lang/NumberFormat.h"
#include "engine/lang/Parse.h"

namespace Cultivate {

namespace {

std::unique_ptr<DataBase> instance;

// The whole part of a level, kept inside the integer range whatever a file held.
int WholePart(float value) {
    // Converting a NaN, an infinity or an out-of-range number to int is undefined, so the first
    // two become level 1 and the rest is clamped below. 2.9 gives 2.
    if (!std::isfinite(value)) return 1;
    return static_cast<int>(
        std::clamp(std::trunc(static_cast<double>(value)), double(INT_MIN), double(INT_MAX)));
}

// Empty pieces are kept because callers address pieces by position: "1,,2" gives three, and an
// empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

template <class V>
std::string PairsToString(const std::map<int, V>& table) {
    // Keys and values alternate in ascending key order: {3: true, 7: false} becomes
    // "3,True,7,False".
    std::string text;
    for (const auto& [key, value] : table) {
        text += engine::Format("{0}", key);
        text += ',';
        if constexpr (std::is_same_v<V, bool>) {
            text += value ? "True" : "False";
        } else {
            text += engine::Format("{0}", value);
        }
        text += ',';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

// Pairs whose key or value does not read are skipped; a repeated key keeps its last value.
template <class V>
std::map<int, V> PairsFromString(std::string_view text) {
    std::map<int, V> table;
    if (text.empty()) return table;
    const std::vector<std::string_view> items = Split(text, ',');
    // Steps over whole pairs, so a last key without a value is dropped: "1,2,3" yields only 1 ->
    // 2.
    for (size_t i = 0; i + 1 < items.size(); i += 2) {
        int key = 0;
        V value{};
        if (!engine::TryParseInt(items[i], key)) continue;
        if constexpr (std::is_same_v<V, bool>) {
            if (!engine::TryParseBool(items[i + 1], value)) continue;
        } else {
            if (!engine::TryParseInt(items[i + 1], value)) continue;
        }
        table[key] = value;
    }
    return table;
}

}  // namespace

DataBase& DataBase::Instance() {
    if (!instance) {
        instance = std::make_unique<DataBase>();
        // The registered callback destroys the instance, and a later Instance() call starts again
        // from the default field values.
        engine::Singletons::Register([] { instance.reset(); });
    }
    return *instance;
}

// With the tables empty, HasRoomUnlocked and HasFurnitureCatecogyPurchased answer false for every
// id, since both take a missing entry as no.
void DataBase::InitNew() {
    level = 1.0f;
    furnitureCategorySwitch.clear();
    placedFurniture.clear();
    furnitureSwitch.clear();
    furnitureFreeView.clear();
    roomSwitch.clear();
    currentRoom = 0;
}

std::string DataBase::Save() const {
    std::string rooms;
    for (int state : roomSwitch)
        rooms += engine::Format("{0},", state);
    if (!rooms.empty()) rooms.pop_back();
    // Sections by position: 0 room states, 1 owned variants, 2 placed variants, 3 category states,
    // 4 current room, 5 level, 6 free views. Inserting one anywhere but at the end would shift
    // what Load and LoadLevel read from stored texts.
    return rooms + "?" + PairsToString(furnitureSwitch) + "?" + PairsToString(placedFurniture) + "?" +
           PairsToString(furnitureCategorySwitch) + "?" + engine::Format("{0}", currentRoom) + "?" +
           engine::FloatToString(level) + "?" + PairsToString(furnitureFreeView);
}

void DataBase::Load(const std::string& str) {
    if (str.empty()) {
        InitNew();
        return;
    }
    const std::vector<std::string_view> sections = Split(str, '?');
    // Rooms and current room are read into locals first, so a text that fails halfway never leaves
    // the fields partly overwritten.
    std::vector<int> rooms;
    int room = 0;
    // Six sections are enough, because the seventh, the free views, is optional and reads as an
    // empty table when absent.
    bool readable = sections.size() >= 6;
    // An empty room list (no rooms opened yet) is written as an empty section.
    if (readable && !sections[0].empty()) {
        for (std::string_view item : Split(sections[0], ',')) {
            int state = 0;
            if (!engine::TryParseInt(item, state)) {
                // One bad state rejects the whole text. Skipping it would move every later state
                // to the wrong room, whereas the keyed tables can lose a pair without harm to the
                // others.
                readable = false;
                break;
            }
            rooms.push_back(state);
        }
    }
    if (readable) readable = engine::TryParseInt(sections[4], room);
    if (!readable) {
        engine::Debug::LogWarning("The decoration progress does not read; it starts new");
        InitNew();
        return;
    }
    roomSwitch = std::move(rooms);
    furnitureSwitch = PairsFromString<bool>(sections[1]);
    placedFurniture = PairsFromString<int>(sections[2]);
    furnitureCategorySwitch = PairsFromString<int>(sections[3]);
    currentRoom = room;
    float stored = 1.0f;
    if (engine::TryParseFloat(sections[5], stored)) level = stored;
    furnitureFreeView = sections.size() >= 7 ? PairsFromString<int>(sections[6]) : std::map<int, int>();
}

int DataBase::LoadLevel(const std::string& str) {
    const std::vector<std::string_view> sections = Split(str, '?');
    // A text whose category section holds no readable pair counts as new progress, so its stored
    // level is ignored and 1 is returned.
    if (str.empty() || sections.size() < 6 || PairsFromString<int>(sections[3]).empty()) return 1;
    float stored = 0.0f;
    if (!engine::TryParseFloat(sections[5], stored)) return 1;
    return WholePart(stored);
}

bool DataBase::HasRoomUnlocked(int roomId) const {
    // Needs the catalogue filled first: an id that Blackboard does not list gives -1. A state list
    // shorter than the catalogue leaves the remaining rooms locked.
    const int index = Blackboard::Instance().IndexOfRoom(roomId);
    return index >= 0 && index < static_cast<int>(roomSwitch.size()) &&
           roomSwitch[static_cast<size_t>(index)] > 0;
}

bool DataBase::HasFurnitureCatecogyPurchased(int categoryId) const {
    auto it = furnitureCategorySwitch.find(categoryId);
    return it != furnitureCategorySwitch.end() && it->second == 2;
}

int DataBase::Level() const {
    return WholePart(level);
}

void DataBase::Check(int& coins, int& keys) {
    coins = owedCoins;
    keys = owedKeys;
    owedCoins = owedKeys = 0;
}

int DataBase::GetUFurnitureCategory() const {
    // comes with FurnitureCategory: an unlocked category (state 1) is affordable when the coins or
    // keys reach its price; without the catalogue's prices nothing can be bought yet.
    return 0;
}

}  // namespace Cultivate
