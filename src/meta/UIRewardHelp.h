#pragma once

#include "engine/core/Behaviour.h"
#include "meta/Reward.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

/// One reward cell of a reward popup: the reward's icon and "x" with its amount.
class UIRewardHelp : public engine::Behaviour {
public:
    /// The cell's picture and amount.
    engine::ui::Image* Icon = nullptr;
    engine::ui::Text* Number = nullptr;
    /// The reward last shown.
    Reward reward;
    /// Whether a reward was shown.
    bool hasReward = false;

    /// Shows the reward.
    void RefreshUI(const Reward& shown);
};
