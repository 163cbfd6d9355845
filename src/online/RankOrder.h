#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

namespace Network {

/// The order of a rank list; sent by number in "order".
enum class RankOrder { Desc = 1, Asc = 2 };

}  // namespace Network

template <>
struct engine::EnumTable<Network::RankOrder> {
    using E = Network::RankOrder;
    static constexpr std::pair<E, const char*> entries[] = {{E::Desc, "Desc"}, {E::Asc, "Asc"}};
};
