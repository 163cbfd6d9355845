#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// Where a pending celebration comes from.
enum class CelebrationRewardOrigin { Notset = 0, CharacterUnlock = 1, HelmetUnlock = 2, NewHighScore = 3 };

/// Names of the celebration origins.
template <>
struct engine::EnumTable<CelebrationRewardOrigin> {
    /// Member names.
    static constexpr std::pair<CelebrationRewardOrigin, const char*> entries[] = {
        {CelebrationRewardOrigin::Notset, "Notset"},
        {CelebrationRewardOrigin::CharacterUnlock, "CharacterUnlock"},
        {CelebrationRewardOrigin::HelmetUnlock, "HelmetUnlock"},
        {CelebrationRewardOrigin::NewHighScore, "NewHighScore"},
    };
};
