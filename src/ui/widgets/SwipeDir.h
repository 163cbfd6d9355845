#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// A swipe direction, or none.
enum class SwipeDir { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

/// Names of the swipe directions.
template <>
struct engine::EnumTable<SwipeDir> {
    /// Member names.
    static constexpr std::pair<SwipeDir, const char*> entries[] = {{SwipeDir::Up, "Up"},
                                                                   {SwipeDir::Down, "Down"},
                                                                   {SwipeDir::Left, "Left"},
                                                                   {SwipeDir::Right, "Right"},
                                                                   {SwipeDir::None, "None"}};
};
