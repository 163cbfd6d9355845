/*
 * Loads two tables indexed by chest kind from JSON that is nested as text: the outer array holds
 * strings, and each string is parsed again. In the prize file the inner text is itself an array of
 * strings, so a prize set is reached after three parses. The accessors return pointers into the
 * static tables, so the tables must be loaded first and a pointer must not be kept across a
 * reload.
 */
#include "meta/Chest.h"

#include <cmath>

#include "core/catalogue/JsonFields.h"
#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

using engine::Debug;
using nlohmann::ordered_json;

namespace {

// The outer array of a chest file: one string element per chest kind.
std::optional<ordered_json> ReadOuterArray(const char* path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text || text->empty()) return std::nullopt;
    std::optional<ordered_json> root = JsonFields::ParseText(*text);
    // An empty array counts as a failure. The loaders return on it before they replace their
    // table, so earlier data stays.
    if (!root || !root->is_array() || root->empty()) return std::nullopt;
    return root;
}

}  // namespace

Chest::Entry& Chest::Entry::Parse(const ordered_json& obj) {
    const char* where = "Chest prize entry";
    JsonFields::ReadEnum(obj, "itemType", itemType, where);
    JsonFields::ReadInt(obj, "min", min, where);
    JsonFields::ReadInt(obj, "max", max, where);
    JsonFields::ReadEnum(obj, "propType", propType, where);
    JsonFields::ReadEnum(obj, "upgradeTokenType", upgradeTokenType, where);
    JsonFields::ReadInt(obj, "probability", probability, where);
    return *this;
}

bool Chest::PrizeEntry::Parse(std::string_view json) {
    std::optional<ordered_json> parsed = JsonFields::ParseText(json);
    if (!parsed || !parsed->is_object()) return false;
    auto it = parsed->find("entries");
    // A missing or null "entries" keeps the current list, while an array replaces it, even an
    // empty one.
    if (it != parsed->end() && !it->is_null()) {
        if (!it->is_array()) return false;
        entries.clear();
        for (const ordered_json& element : *it) {
            if (!element.is_object()) return false;
            // The new entry starts from its defaults, so an element without "min" and "max" gives
            // an amount of exactly 1.
            entries.emplace_back().Parse(element);
        }
    }
    JsonFields::ReadFloat(*parsed, "weight", weight, "Chest prize set");
    return true;
}

int Chest::ChestData::CalcPriceForOpenInmmediately(engine::TimeSpan ts) const {
    // A row without a unit would divide by zero; one minute per unit is the plainest reading.
    const float minutesPerUnit = unit > 0 ? static_cast<float>(unit) : 1.0f;
    // A started unit is charged in full: with unit 10 and pricePerUnit 2, 25 minutes make 2.5
    // units, rounded up to 3, for a price of 6. No time left gives 0.
    const float units = std::ceil(static_cast<float>(ts.TotalMinutes()) / minutesPerUnit);
    return pricePerUnit * static_cast<int>(units);
}

int Chest::ChestData::GetTotalPrice() const {
    // Here `unit` is a plain count, not a length in minutes: 5 per unit and 20 units give 100.
    return pricePerUnit * unit;
}

bool Chest::ChestData::Parse(std::string_view json) {
    std::optional<ordered_json> parsed = JsonFields::ParseText(json);
    if (!parsed || !parsed->is_object()) return false;
    const char* where = "Chest row";
    JsonFields::ReadEnum(*parsed, "type", type, where);
    JsonFields::ReadFloat(*parsed, "hours", hours, where);
    JsonFields::ReadInt(*parsed, "pricePerUnit", pricePerUnit, where);
    JsonFields::ReadInt(*parsed, "unit", unit, where);
    return true;
}

// The two results are not combined: a failed prize load does not stop the chest rows from loading.
void Chest::LoadFile() {
    LoadPrizeTables();
    LoadChestData();
}

bool Chest::LoadPrizeTables() {
    std::optional<ordered_json> root = ReadOuterArray("Text/Chest/Chest");
    if (!root) return false;
    // Replaces the old tables with one empty list per chest before any set is read. If a set of
    // chest 1 fails out of three chests, chest 0 is complete, chest 1 has the sets before the bad
    // one and chest 2 stays empty.
    _prizeTables.emplace(root->size());
    for (size_t t = 0; t < root->size(); ++t) {
        const ordered_json& element = (*root)[t];
        // An element that is not a string becomes an empty optional, so it takes the same error
        // path as text that does not parse.
        std::optional<ordered_json> sets =
            element.is_string() ? JsonFields::ParseText(element.get<std::string>()) : std::nullopt;
        if (!sets || !sets->is_array()) {
            Debug::LogError("The prize table of chest " + std::to_string(t) + " is not a list of prize sets");
            return false;
        }
        std::vector<PrizeEntry>& table = (*_prizeTables)[t];
        for (const ordered_json& set : *sets) {
            PrizeEntry prize;
            if (!set.is_string() || !prize.Parse(set.get<std::string>())) {
                Debug::LogError("A prize set of chest " + std::to_string(t) + " does not read");
                return false;
            }
            table.push_back(std::move(prize));
        }
    }
    return true;
}

bool Chest::LoadChestData() {
    std::optional<ordered_json> root = ReadOuterArray("Text/Chest/ChestData");
    if (!root) return false;
    // The rows exist with default values before they are parsed. After a failure GetChestData
    // still returns the rows not reached, with no timer and a price of 0.
    _chestData.emplace(root->size());
    for (size_t t = 0; t < root->size(); ++t) {
        const ordered_json& element = (*root)[t];
        if (!element.is_string() || !(*_chestData)[t].Parse(element.get<std::string>())) {
            Debug::LogError("The row of chest " + std::to_string(t) + " does not read");
            return false;
        }
    }
    return true;
}

const Chest::ChestData* Chest::GetChestData(Type type) {
    // A negative value becomes a very large size_t, so the one upper bound check refuses it as
    // well.
    const size_t index = static_cast<size_t>(type);
    if (!_chestData || index >= _chestData->size()) return nullptr;
    return &(*_chestData)[index];
}

const std::vector<Chest::PrizeEntry>* Chest::GetPrizeTable(Type type) {
    const size_t index = static_cast<size_t>(type);
    // Null means there is no slot for the chest; an empty list means the slot exists but holds no
    // sets.
    if (!_prizeTables || index >= _prizeTables->size()) return nullptr;
    return &(*_prizeTables)[index];
}
