#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

namespace Network {

/// The login platforms; sent by name in "plat".
enum class PlatFormType { guest = 0, facebook = 1, twitter = 2, google = 3 };

}  // namespace Network

template <>
struct engine::EnumTable<Network::PlatFormType> {
    using E = Network::PlatFormType;
    static constexpr std::pair<E, const char*> entries[] = {
        {E::guest, "guest"}, {E::facebook, "facebook"}, {E::twitter, "twitter"}, {E::google, "google"}};
};
