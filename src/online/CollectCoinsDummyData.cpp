/*
 * Holds one static table of made-up friends and converts it to and from a flat text. Loading,
 * through the constructor or directly, replaces the whole table and marks it initialised;
 * GetDummyData gives nothing before that. Marking an entry collected changes the table in place,
 * raises the dirty flag and asks the profile to save.
 */
#include "online/CollectCoinsDummyData.h"

#include "core/profile/GameDataInfo.h"
#include "engine/core/Debug.h"
#include "engine/lang/Parse.h"

namespace {

// Empty pieces are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

const std::map<int, CollectCoinsDummyData::CollectCoinsDummy>& CollectCoinsDummyData::_defaultDummyList() {
    static const std::map<int, CollectCoinsDummy> table = {
        {0, {0, "Friend", false, 0}},  {1, {1, "Homie", false, 0}},       {2, {2, "Mate", false, 0}},
        {3, {3, "Friend", true, 48}},  {4, {4, "Pal", true, 41}},         {5, {5, "Amiga", true, 35}},
        {6, {6, "Homeboy", true, 26}}, {7, {7, "Mate", true, 22}},        {8, {8, "Neighbour", true, 14}},
        {9, {9, "Friend", true, 7}},   {10, {10, "Schoolmate", true, 2}}, {11, {10, "Homegirl", true, 2}},
        {12, {10, "Homie", true, 1}},  {13, {10, "Mate", true, 0}}};
    return table;
}

// The object itself holds no data: constructing one replaces the static table for all users of the
// class.
CollectCoinsDummyData::CollectCoinsDummyData(const std::string& serialized) {
    LoadCustomizationData(serialized);
}

void CollectCoinsDummyData::LoadCustomizationData(const std::string& serialized) {
    _dummyData = ParseDummyData(serialized);
    _initialized = true;
}

std::map<int, CollectCoinsDummyData::CollectCoinsDummy> CollectCoinsDummyData::ParseDummyData(
    const std::string& serialized) {
    if (serialized.empty()) return _defaultDummyList();
    std::map<int, CollectCoinsDummy> parsed;
    int position = 0;
    // One bad entry discards the entries parsed before it. A closing ";" is enough: it leaves an
    // empty last entry, which splits into one part instead of four, and the built-in table is
    // returned.
    for (const std::string& entry : Split(serialized, ';')) {
        const std::vector<std::string> parts = Split(entry, ':');
        if (parts.size() != 4) {
            engine::Debug::LogWarning("Unexpected number of parameters: " + entry + ". Aborting parsing.");
            return _defaultDummyList();
        }
        CollectCoinsDummy dummy;
        dummy.index = engine::ParseInt(parts[0]);
        dummy.name = parts[1];
        // Only the exact text "True" counts as collected; "true" or "1" reads as false.
        dummy.hasBeenCollected = parts[2] == "True";
        dummy.fakeProgress = engine::ParseInt(parts[3]);
        // The key counts from 0 whatever index the text gives: a first entry "7:Pal:True:41" is
        // stored under 0 with index 7.
        parsed[position++] = dummy;
    }
    return parsed;
}

std::string CollectCoinsDummyData::ToSerializedString() {
    std::string text;
    // The map is walked in ascending key order, so the entries come out in table order.
    for (const auto& [key, dummy] : _dummyData) {
        if (!text.empty()) text += ";";
        text += std::to_string(dummy.index) + ":" + dummy.name + ":" +
                (dummy.hasBeenCollected ? "True" : "False") + ":" + std::to_string(dummy.fakeProgress);
    }
    return text;
}

// `key` is the position in the table, which may differ from the entry's `index`. An unknown key
// changes nothing and triggers no save.
void CollectCoinsDummyData::DummyCollected(int key) {
    auto it = _dummyData.find(key);
    if (it == _dummyData.end()) return;
    it->second.hasBeenCollected = true;
    _dirty = true;
    GameDataInfo::Instance().SaveIfDirty();
}

std::vector<CollectCoinsDummyData::CollectCoinsDummy> CollectCoinsDummyData::GetDummyData() {
    std::vector<CollectCoinsDummy> entries;
    if (!_initialized) {
        engine::Debug::LogWarning("Collect Coins Dummies not initialized!");
        return entries;
    }
    for (const auto& [key, dummy] : _dummyData)
        entries.push_back(dummy);
    return entries;
}
