#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Text;
}

/// The player's medal counts of past weeks.
class MyMedalView : public engine::Behaviour {
public:
    engine::ui::Text* goldLabel = nullptr;
    engine::ui::Text* sliverLabel = nullptr;
    engine::ui::Text* bronzeLabel = nullptr;

    /// Shows each count, "--" for -1.
    void UpdateUI(int gold, int sliver, int bronze);
};
