#pragma once

#include <cstdint>

#include "ui/widgets/SwipeDir.h"

class Character;
class Game;
class TrackController;

/// The headless stand-in for a player's touches. Before each frame it looks at what a player sees
/// (the menus, the save-me offer, the track ahead of the runner) and queues taps and swipes on the
/// engine's input queue; it never calls the game's own operations.
///
/// On the track it reads each lane ahead with rays at three heights (knee, chest, above the head):
/// a low obstacle is jumped, a high one is rolled under, and anything that fills the lane (trains,
/// walls, tall barriers) is avoided by a swipe to the free lane that stays free the longest.
class Autopilot {
public:
    /// What the autopilot did in a frame.
    enum class Action { None, Tap, Left, Right, Up, Down };

    /// Settings: accept save-me offers while keys last (otherwise every offer is declined).
    explicit Autopilot(bool acceptRevives = false) : acceptRevives_(acceptRevives) {}

    /// Looks at the screen and queues this frame's touches; returns what it did.
    Action Look();
    /// Queues the gesture of a move typed by a player (left, right, up, down): a swipe, or nothing
    /// for None and Tap.
    static void QueueMove(Action move);
    /// Queues a tap on the screen point at `x`, `y` pixels.
    static void QueueTapAt(float x, float y);

    /// The name of an action ("left", ...; "" for None).
    static const char* Name(Action action);

    /// How many touches were queued so far.
    int gestures() const { return gestures_; }

private:
    /// What fills one lane ahead.
    struct Lane {
        float block = 1e9f;  // distance to the first obstacle that fills the lane
        float jump = 1e9f;   // ... to the first low obstacle
        float roll = 1e9f;   // ... to the first high obstacle
    };

    Action OnMenus();
    Action OnTrack(Game& game, Character& runner, TrackController& track);
    Lane ReadLane(float laneX, float baseY, float z, float range) const;
    bool SideClear(float x, float baseY, float z, int direction, float reach) const;
    Action Swipe(SwipeDir dir);

    bool acceptRevives_ = false;
    bool startPressed_ = false;
    int cooldown_ = 0;
    int gestures_ = 0;
    float groundY_ = 0.0f;
};
