#pragma once

#include <string>
#include <string_view>

#include "meta/Reward.h"
#include "meta/TaskType.h"

/// One counted goal: a task of a task set or an achievement.
class Task {
public:
    /// What is counted.
    TaskType type = TaskType::EarnCoin;
    /// The amount to reach.
    int aim = 0;
    /// What completing it gives.
    Reward reward;
    /// Sprite name shown in the list.
    std::string icon;

    /// Overwrites the members present in one task's JSON text; false when it is not an object.
    bool Parse(std::string_view json);
};
