/*
 * Loads the achievement list from a JSON array whose elements are strings, each handed to
 * Task::Parse as a text of its own. The list is built in a local vector and moved into the shared
 * one only after every element has parsed. Lookups then go by position in that shared list.
 */
#include "meta/Achievements.h"

#include <optional>
#include <string>

#include "core/catalogue/JsonFields.h"
#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

bool Achievements::LoadFile() {
    std::optional<std::string> text = engine::Resources::LoadText("Text/Task/Achievements");
    if (!text || text->empty()) return false;
    std::optional<nlohmann::ordered_json> root = JsonFields::ParseText(*text);
    if (!root || !root->is_array()) {
        engine::Debug::LogError("The achievements are not a list; they stay as they were");
        return false;
    }
    std::vector<Task> tasks;
    for (const nlohmann::ordered_json& element : *root) {
        Task task;
        if (!element.is_string() || !task.Parse(element.get<std::string>())) {
            engine::Debug::LogError("An achievement does not read; the achievements stay as they were");
            return false;
        }
        tasks.push_back(std::move(task));
    }
    // A short list is still accepted: with 20 loaded tasks, GetAchievement gives null for indices
    // 20 to 24.
    if (tasks.size() < static_cast<size_t>(NUMBER_OF_ACHIEVEMENTS)) {
        engine::Debug::LogWarning("The achievement list holds " + std::to_string(tasks.size()) + " of " +
                                  std::to_string(NUMBER_OF_ACHIEVEMENTS) + " achievements");
    }
    _achievementArray = std::move(tasks);
    return true;
}

const Task* Achievements::GetAchievement(int index) {
    if (index < 0 || index >= static_cast<int>(_achievementArray.size())) return nullptr;
    // The pointer refers into the shared vector, so it is valid only until the next successful
    // LoadFile.
    return &_achievementArray[static_cast<size_t>(index)];
}

void Achievements::RefreshAchievement() {
    // The task templates are not loaded yet, so there is no state achievement to recount.
}
