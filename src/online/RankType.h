#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

namespace Network {

/// The periods of a leaderboard; sent by name in "rank_type" (the server spells the last "allrak").
enum class RankType { day = 0, week = 1, month = 2, allrak = 3 };

}  // namespace Network

template <>
struct engine::EnumTable<Network::RankType> {
    using E = Network::RankType;
    static constexpr std::pair<E, const char*> entries[] = {
        {E::day, "day"}, {E::week, "week"}, {E::month, "month"}, {E::allrak, "allrak"}};
};
