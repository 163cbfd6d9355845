#pragma once

#include <string>

#include "engine/core/Event.h"
#include "meta/TaskInfo.h"
#include "meta/TaskTarget.h"

namespace engine {
class Transform;
}  // namespace engine

/// The task engine: counts the player's actions toward the current tasks, the achievements and the side
/// missions. So far it has the reporting entries and the task view; the task tables and their counting
/// come later.
class TasksManager {
public:
    /// The single task engine, created on first use.
    static TasksManager& Instance();

    /// Whether a run is in progress for the task counting (set by the in-run screen, cleared by game over).
    bool inRun = false;
    /// Fired with the description of each task completed (the in-run banners listen).
    engine::Event<const std::string&> onTaskComplete;

    /// Fired with the target and amount of each action reported (before it is counted).
    engine::Event<TaskTarget, int> onPlayerDidThis;
    /// Reports an action of kind `myTask` with an amount; `taskToIgnore` is a task index to skip (-1: none).
    void PlayerDidThis(TaskTarget myTask, int magnitude, int taskToIgnore);
    /// Reports a side-mission action; the side missions come with the task tables, so it counts nothing yet.
    void PlayerDidSideMission(TaskTarget target, int magnitude) { (void)target, (void)magnitude; }
    /// Resets the progress of every current, unfinished task or achievement with that target.
    void RemoveProgressForThis(TaskTarget myTask);
    /// Told on every landing of the player's runner.
    void OnChangeIsCharacterOnGround(engine::Transform* characterTransform) { (void)characterTransform; }
    /// Whether a current, unfinished task counts the target.
    bool IsTaskTargetActive(TaskTarget target) const;
    /// The task at a combined index (0 to 2 the current set, 3 and on the achievements), its stored
    /// progress and whether it is complete; an index without a task gives an empty, incomplete view.
    TaskInfo GetTaskInfo(int taskNumber) const;
};
