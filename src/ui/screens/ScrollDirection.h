#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// The direction a panel opens toward.
enum class ScrollDirection { Up = 0, Down = 1, Left = 2, Right = 3, Stationary = 4 };

/// Names of the directions.
template <>
struct engine::EnumTable<ScrollDirection> {
    /// Member names.
    static constexpr std::pair<ScrollDirection, const char*> entries[] = {
        {ScrollDirection::Up, "Up"},
        {ScrollDirection::Down, "Down"},
        {ScrollDirection::Left, "Left"},
        {ScrollDirection::Right, "Right"},
        {ScrollDirection::Stationary, "Stationary"}};
};
