#pragma once

/// The achievement list. Only what the profile needs exists so far: the count and the refresh.
class Achievements {
public:
    /// The number of achievements the profile keeps.
    static constexpr int NUMBER_OF_ACHIEVEMENTS = 25;

    /// Recounts the achievements that follow a current state rather than events.
    static void RefreshAchievement();
};
