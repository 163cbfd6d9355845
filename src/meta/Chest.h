#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/profile/AttributeType.h"
#include "core/profile/PropType.h"
#include "engine/lang/EnumTable.h"
#include "engine/lang/TimeSpan.h"
#include "meta/CelebrationRewardType.h"

/// The chest tables: the prize sets of each chest kind ("Text/Chest/Chest") and each kind's timer and
/// prices ("Text/Chest/ChestData"). Both are read once at start-up.
class Chest {
public:
    /// The chest kinds; they index both tables.
    enum class Type { Copper = 0, Sliver = 1, Gold = 2 };

    /// One possible prize of a prize set.
    class Entry {
    public:
        /// What is won; coins, keys, power-ups and jigsaw pieces are paid.
        CelebrationRewardType itemType = CelebrationRewardType::_notset;
        /// Smallest amount.
        int min = 1;
        /// Largest amount (inclusive).
        int max = 1;
        /// The power-up of a `powerup` prize.
        PropType propType = PropType::_notset;
        /// Carried in the data; not used when paying.
        AttributeType upgradeTokenType = AttributeType::NOTSET;
        /// Relative chance of the entry inside its set.
        int probability = 0;

        /// Overwrites the members present in an entry object; returns the entry.
        Entry& Parse(const nlohmann::ordered_json& obj);
    };

    /// One prize set: its entries and its chance inside the chest's table.
    class PrizeEntry {
    public:
        /// The possible prizes.
        std::vector<Entry> entries;
        /// Relative chance of the set inside its chest's table.
        float weight = 0.0f;

        /// Overwrites the members present in a prize-set text; false when it is not an object.
        bool Parse(std::string_view json);
    };

    /// The timer and prices of one chest kind.
    class ChestData {
    public:
        /// The kind the row describes (the row's position decides, whatever this says).
        Type type = Type::Copper;
        /// The copper chest's wait after its third opening of a day, in hours.
        float hours = 0.0f;
        /// Keys per unit.
        int pricePerUnit = 0;
        /// Minutes per unit of the open-now price, or units of the gold chest's price.
        int unit = 0;

        /// A row with no timer and no prices.
        ChestData() = default;
        /// A row of that kind with that wait.
        ChestData(Type chestType, float waitHours) : type(chestType), hours(waitHours) {}

        /// The open-now price for the time left: `pricePerUnit` times the started units of `unit` minutes.
        int CalcPriceForOpenInmmediately(engine::TimeSpan ts) const;
        /// `pricePerUnit` times `unit`: the gold chest's price.
        int GetTotalPrice() const;
        /// Overwrites the members present in a row text; false when it is not an object.
        bool Parse(std::string_view json);
    };

    /// Loads the prize tables, then the chest rows.
    static void LoadFile();
    /// Loads "Text/Chest/Chest"; false when it is missing, empty, not an array or has a bad element
    /// (the sets read before it stay).
    static bool LoadPrizeTables();
    /// Loads "Text/Chest/ChestData"; false when it is missing, empty, not an array or has a bad row.
    static bool LoadChestData();
    /// The row of a chest kind, or null before the rows are loaded or when the file lacks it.
    static const ChestData* GetChestData(Type type);
    /// The prize sets of a chest kind, or null before the tables are loaded or when the file lacks it.
    static const std::vector<PrizeEntry>* GetPrizeTable(Type type);

private:
    static inline std::optional<std::vector<std::vector<PrizeEntry>>> _prizeTables;
    static inline std::optional<std::vector<ChestData>> _chestData;
};

/// Names of the chest kinds.
template <>
struct engine::EnumTable<Chest::Type> {
    /// Member names.
    static constexpr std::pair<Chest::Type, const char*> entries[] = {
        {Chest::Type::Copper, "Copper"}, {Chest::Type::Sliver, "Sliver"}, {Chest::Type::Gold, "Gold"}};
};
