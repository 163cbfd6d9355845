#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/profile/PropType.h"
#include "engine/lang/EnumTable.h"

/// The helmet catalogue, read once at start-up from "Text/Helm" and its order resource "Text/HelmOrder".
class Helmets {
public:
    /// The helmet kinds; `notset` is no helmet.
    enum class HelmType {
        notset = 0,
        normal = 1,
        monster = 2,
        snowhelm = 3,
        miami = 4,
        bouncer = 5,
        rome = 6,
        raceR = 7,
        Dragon = 8,
        Motorcycle = 9,
    };

    /// How a helmet becomes owned.
    enum class UnlockType {
        alwaysUnlocked = 0,
        free = 1,
        coins = 2,
        hiddenUntillUnlocked = 3,
        keys = 4,
        block = 5,
        marathon = 6,
    };

    /// The bonus a helmet run gave, read by the game-over screen.
    enum class HelemAdditionType { None = 0, Score = 1, Coin = 2 };

    /// One catalogue record.
    class Helm {
    public:
        /// Localisation key of the display name.
        std::string s_name;
        /// Key of the helmet's model setup.
        std::string helmModelName;
        /// Sprite name of the in-run helmet button's icon.
        std::string icon;
        /// Price in coins or keys, by `unlockType`.
        int price = 0;
        /// Pieces needed in each of the 9 jigsaw slots of a `block` helmet.
        int blockNum = 0;
        /// The road to ownership.
        UnlockType unlockType = UnlockType::alwaysUnlocked;
        /// Above 0 marks a speed helmet.
        float speed = 0.0f;
        /// Power-ups that start together with the helmet.
        std::vector<PropType> skills;
        /// Obstacles hit while the helmet runs are kicked away.
        bool KickedInFly = false;
        /// Coin bonus in percent, applied in whole hundreds.
        int additionForCoin = 0;
        /// Score bonus in percent.
        int additionForScore = 0;
        /// Length of one helmet run in seconds.
        float duration = 0.0f;
        /// Localisation key of the skill description.
        std::string s_skillDescribe;

        /// Whether `skills` holds that power-up kind.
        bool With(PropType propType) const;
        /// Fills the record from its JSON object text and returns it.
        Helm& Parse(std::string_view json);
    };

    /// The resource path of the catalogue.
    static constexpr const char* path = "Text/Helm";
    /// Every helmet of the catalogue.
    static inline std::map<HelmType, Helm> helmData;
    /// The progression order: jigsaw assembly order, screen order and analytics positions.
    static inline std::vector<HelmType> helmOrder;

    /// Builds `helmData` and `helmOrder` from the two resources; false on a missing or malformed resource.
    static bool Load();
    /// The helmet's number in analytics event names.
    static int GetIdByHelmType(HelmType type);
    /// The record of a helmet, or null when the catalogue lacks it.
    static const Helm* Find(HelmType type);
    /// The helmet's position in `helmOrder`, or -1.
    static int IndexInOrder(HelmType type);
};

/// Names of the helmet kinds, as the resources and the save file write them.
template <>
struct engine::EnumTable<Helmets::HelmType> {
    /// Member names.
    static constexpr std::pair<Helmets::HelmType, const char*> entries[] = {
        {Helmets::HelmType::notset, "notset"},   {Helmets::HelmType::normal, "normal"},
        {Helmets::HelmType::monster, "monster"}, {Helmets::HelmType::snowhelm, "snowhelm"},
        {Helmets::HelmType::miami, "miami"},     {Helmets::HelmType::bouncer, "bouncer"},
        {Helmets::HelmType::rome, "rome"},       {Helmets::HelmType::raceR, "raceR"},
        {Helmets::HelmType::Dragon, "Dragon"},   {Helmets::HelmType::Motorcycle, "Motorcycle"},
    };
};

/// Names of the helmet unlock types.
template <>
struct engine::EnumTable<Helmets::UnlockType> {
    /// Member names.
    static constexpr std::pair<Helmets::UnlockType, const char*> entries[] = {
        {Helmets::UnlockType::alwaysUnlocked, "alwaysUnlocked"},
        {Helmets::UnlockType::free, "free"},
        {Helmets::UnlockType::coins, "coins"},
        {Helmets::UnlockType::hiddenUntillUnlocked, "hiddenUntillUnlocked"},
        {Helmets::UnlockType::keys, "keys"},
        {Helmets::UnlockType::block, "block"},
        {Helmets::UnlockType::marathon, "marathon"},
    };
};
