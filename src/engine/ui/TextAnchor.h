#pragma once

#include "engine/lang/EnumTable.h"

namespace engine::ui {

/// Where content sits in a rectangle: rows upper, middle, lower; columns left, center, right.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

}  // namespace engine::ui

/// Names of the anchors.
template <>
struct engine::EnumTable<engine::ui::TextAnchor> {
    static constexpr std::pair<engine::ui::TextAnchor, const char*> entries[] = {
        {engine::ui::TextAnchor::UpperLeft, "UpperLeft"},
        {engine::ui::TextAnchor::UpperCenter, "UpperCenter"},
        {engine::ui::TextAnchor::UpperRight, "UpperRight"},
        {engine::ui::TextAnchor::MiddleLeft, "MiddleLeft"},
        {engine::ui::TextAnchor::MiddleCenter, "MiddleCenter"},
        {engine::ui::TextAnchor::MiddleRight, "MiddleRight"},
        {engine::ui::TextAnchor::LowerLeft, "LowerLeft"},
        {engine::ui::TextAnchor::LowerCenter, "LowerCenter"},
        {engine::ui::TextAnchor::LowerRight, "LowerRight"}};
};
