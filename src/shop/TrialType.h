#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// What a trial offers: a character (or one of its outfits) or a helmet.
enum class TrialType { Character = 0, Helmet = 1 };

/// Names of the trial kinds.
template <>
struct engine::EnumTable<TrialType> {
    /// Member names.
    static constexpr std::pair<TrialType, const char*> entries[] = {{TrialType::Character, "Character"},
                                                                    {TrialType::Helmet, "Helmet"}};
};
