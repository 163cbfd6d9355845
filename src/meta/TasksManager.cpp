#include "meta/TasksManager.h"

#include <memory>

#include "core/profile/GameDataInfo.h"
#include "engine/core/Singletons.h"
#include "meta/Achievements.h"

namespace {

std::unique_ptr<TasksManager> instance;

}  // namespace

TasksManager& TasksManager::Instance() {
    if (!instance) {
        instance = std::make_unique<TasksManager>();
        engine::Singletons::Register([] { instance.reset(); });
    }
    return *instance;
}

void TasksManager::PlayerDidThis(TaskTarget myTask, int magnitude, int taskToIgnore) {
    onPlayerDidThis.Invoke(myTask, magnitude);
    // Without task templates there is nothing a report could advance yet.
    (void)taskToIgnore;
}

void TasksManager::RemoveProgressForThis(TaskTarget myTask) {
    // Without task templates no task is known to count this target yet.
    (void)myTask;
}

bool TasksManager::IsTaskTargetActive(TaskTarget target) const {
    // Without task templates no current task counts any target yet.
    (void)target;
    return false;
}

TaskInfo TasksManager::GetTaskInfo(int taskNumber) const {
    TaskInfo info;
    if (taskNumber < 0) return info;
    info.progress = GameDataInfo::Instance().GetCurrentTaskProgress(taskNumber);
    // The task sets come with the task tables; only the achievements are known so far.
    const Task* task = taskNumber >= 3 ? Achievements::GetAchievement(taskNumber - 3) : nullptr;
    if (task == nullptr) return info;
    info.task = *task;
    info.complete = info.progress == task->aim;
    return info;
}
