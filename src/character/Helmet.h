#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// The hover-helmet attachment of the run. Only the ability kind exists so far; the celebration records
/// name it.
class Helmet {
public:
    /// The helmet's special ability shown with an unlock; the profile's unlocks pass `None`.
    enum class HelmAbility { None = 0 };
};

/// Names of the helmet abilities.
template <>
struct engine::EnumTable<Helmet::HelmAbility> {
    /// Member names.
    static constexpr std::pair<Helmet::HelmAbility, const char*> entries[] = {
        {Helmet::HelmAbility::None, "None"}};
};
