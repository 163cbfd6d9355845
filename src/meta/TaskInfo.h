#pragma once

#include "meta/Task.h"

/// A view of one task of the combined task list: the task, its progress and whether it is complete.
class TaskInfo {
public:
    /// The task; empty when the combined index holds none.
    Task task;
    /// The stored progress.
    int progress = 0;
    /// Whether the progress has reached the aim.
    bool complete = false;
};
