#pragma once

#include "meta/TaskTarget.h"

/// The task engine: counts the player's actions toward the current tasks, the achievements and the side
/// missions. Only the reporting entry exists so far; the task tables and their counting come later.
class TasksManager {
public:
    /// The single task engine, created on first use.
    static TasksManager& Instance();

    /// Reports an action of kind `myTask` with an amount; `taskToIgnore` is a task index to skip (-1: none).
    void PlayerDidThis(TaskTarget myTask, int magnitude, int taskToIgnore);
};
