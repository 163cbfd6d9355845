#pragma once

#include <utility>

#include "engine/lang/EnumTable.h"

/// Where the lottery popup was opened from: its prize list and chances follow it.
enum class ScreenUI { FrontUI = 0, GameOverUI = 1 };

template <>
struct engine::EnumTable<ScreenUI> {
    static constexpr std::pair<ScreenUI, const char*> entries[] = {
        {ScreenUI::FrontUI, "FrontUI"},
        {ScreenUI::GameOverUI, "GameOverUI"},
    };
};
