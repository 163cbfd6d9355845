#include "meta/TasksManager.h"

#include <memory>

#include "engine/core/Singletons.h"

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
    // Without task tables there is nothing a report could advance yet.
    (void)myTask;
    (void)magnitude;
    (void)taskToIgnore;
}
