#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// The kind of a celebration reward; also the prize kind of the chest tables.
enum class CelebrationRewardType {
    coins = 0,
    keys = 1,
    powerup = 2,
    _notset = 3,
    character = 4,
    helmet = 5,
    highscore = 6,
    block = 7,
};

/// Names of the celebration reward kinds.
template <>
struct engine::EnumTable<CelebrationRewardType> {
    /// Member names.
    static constexpr std::pair<CelebrationRewardType, const char*> entries[] = {
        {CelebrationRewardType::coins, "coins"},         {CelebrationRewardType::keys, "keys"},
        {CelebrationRewardType::powerup, "powerup"},     {CelebrationRewardType::_notset, "_notset"},
        {CelebrationRewardType::character, "character"}, {CelebrationRewardType::helmet, "helmet"},
        {CelebrationRewardType::highscore, "highscore"}, {CelebrationRewardType::block, "block"},
    };
};
