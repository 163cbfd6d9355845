#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// Which option of the settings screen mutes a loop component.
enum class SoundType {
    /// Muted while the music option is off.
    Music = 0,
    /// Muted while the effects option is off.
    Effect = 1,
};

template <>
struct engine::EnumTable<SoundType> {
    static constexpr std::pair<SoundType, const char*> entries[] = {{SoundType::Music, "Music"},
                                                                    {SoundType::Effect, "Effect"}};
};
