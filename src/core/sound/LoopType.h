/*
 * Defines the values by which a current loop or piece of music is selected, and the table that
 * pairs each value with its name.
 */
#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// The sound loops and music that callers select as the current loop.
enum class LoopType {
    flypack = 0,
    magnet = 1,
    revive = 2,
    unlock = 3,
    endlessStart = 4,
    raceStart = 5,
    chestopen = 6,
    chestshow = 7,
    ingame = 8,
    race = 9,
    decorate = 10,
    // The last value, not zero: a zero-initialised LoopType is flypack, so having no loop must be
    // set explicitly.
    none = 11,
};

template <>
struct engine::EnumTable<LoopType> {
    // Each string matches its enumerator's spelling, and all twelve values from 0 to 11 have an
    // entry; a new enumerator needs its own pair here, since nothing in the enum adds one.
    static constexpr std::pair<LoopType, const char*> entries[] = {{LoopType::flypack, "flypack"},
                                                                   {LoopType::magnet, "magnet"},
                                                                   {LoopType::revive, "revive"},
                                                                   {LoopType::unlock, "unlock"},
                                                                   {LoopType::endlessStart, "endlessStart"},
                                                                   {LoopType::raceStart, "raceStart"},
                                                                   {LoopType::chestopen, "chestopen"},
                                                                   {LoopType::chestshow, "chestshow"},
                                                                   {LoopType::ingame, "ingame"},
                                                                   {LoopType::race, "race"},
                                                                   {LoopType::decorate, "decorate"},
                                                                   {LoopType::none, "none"}};
};
