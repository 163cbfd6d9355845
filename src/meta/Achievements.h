#pragma once

#include <vector>

#include "meta/Task.h"

/// The achievement list, read once at start-up from "Text/Task/Achievements". So far it loads the list
/// and answers for it; the recount of state achievements comes with the task engine.
class Achievements {
public:
    /// The number of achievements the profile keeps.
    static constexpr int NUMBER_OF_ACHIEVEMENTS = 25;

    /// Reads the list; false when the resource is missing, empty or not a list of tasks (the list stays).
    static bool LoadFile();
    /// Achievement `index`, or null when the list lacks it.
    static const Task* GetAchievement(int index);
    /// Recounts the achievements that follow a current state rather than events.
    static void RefreshAchievement();

private:
    static inline std::vector<Task> _achievementArray;
};
