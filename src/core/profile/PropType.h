#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// Power-up and consumable kinds: the index of upgrade levels and of the profile's stocks.
enum class PropType {
    flypack = 0,
    coinmagnet = 1,
    doubleMultiplier = 2,
    doubleCoins = 3,
    scorebooster = 4,
    headsprint = 5,
    helmet = 6,
    sliverChest = 7,
    gem = 8,
    blocks = 9,
    _notset = 10,
    copperChest = 11,
    goldChest = 12,
};

/// Names of the power-up kinds, as the save file writes them.
template <>
struct engine::EnumTable<PropType> {
    /// Member names.
    static constexpr std::pair<PropType, const char*> entries[] = {
        {PropType::flypack, "flypack"},
        {PropType::coinmagnet, "coinmagnet"},
        {PropType::doubleMultiplier, "doubleMultiplier"},
        {PropType::doubleCoins, "doubleCoins"},
        {PropType::scorebooster, "scorebooster"},
        {PropType::headsprint, "headsprint"},
        {PropType::helmet, "helmet"},
        {PropType::sliverChest, "sliverChest"},
        {PropType::gem, "gem"},
        {PropType::blocks, "blocks"},
        {PropType::_notset, "_notset"},
        {PropType::copperChest, "copperChest"},
        {PropType::goldChest, "goldChest"},
    };
};
