#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Object.h"
#include "ui/widgets/SwipeDir.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
struct Vector2;
}  // namespace engine
class Character;
class TrackController;

/// The headless stand-in for a player's touches. Before each frame it looks at what a player sees
/// (the screen's buttons and hints, the runner and the track ahead of it) and queues taps and swipes
/// on the engine's input queue; it never calls the game's own operations and reads none of its flags.
///
/// On the track it reads each lane ahead with rays at a player's eye for heights: the obstacles there,
/// how far, how high and how long each is. A knee-high or jumpable one (barrier, station, ramp front)
/// is jumped so that the jump's highest point lies over it, one over the knees is rolled under, and
/// one that fills the lane (a train, a ramp with its train, a moving train coming on) is left early
/// for the lane that stays free the longest, reached one swipe at a time and only when the way there
/// is clear. Among lanes equally free it takes the one with coins or a power-up in reach.
class Autopilot {
public:
    /// What the autopilot did in a frame.
    enum class Action { None, Tap, Left, Right, Up, Down };

    /// Settings: accept save-me offers while keys last (otherwise every offer is declined); visit the
    /// leaderboard from the menu before the run.
    explicit Autopilot(bool acceptRevives = false, bool race = false, bool leaderboard = false)
        : acceptRevives_(acceptRevives), race_(race), leaderboard_(leaderboard) {}

    /// Looks at the screen and queues this frame's touches; returns what it did.
    Action Look();
    /// Queues the gesture of a swipe typed by a player (left, right, up, down): a swipe, or nothing
    /// for None and Tap.
    static void QueueMove(Action move);
    /// Queues a tap on the race's sprint button when the in-race screen shows it (a full energy bar);
    /// false when it is not there.
    static bool QueueSprintTap();
    /// Queues a tap on the screen point at `x`, `y` pixels.
    static void QueueTapAt(float x, float y);
    /// The swipe the in-run screen's tutorial hint shows (its arrow's direction), or None when no
    /// hint is on the screen.
    static SwipeDir ShownHint();

    /// The name of an action ("left", ...; "" for None).
    static const char* Name(Action action);

    /// How many touches were queued so far.
    int gestures() const { return gestures_; }
    /// Whether the leaderboard visit is at the point where the player reads the list (once its
    /// loading popup went, or after waiting for it).
    bool ReadingLeaderboard() const { return boardStep_ == 3; }
    /// Whether the leaderboard visit came to nothing (the menu never opened it).
    bool LeaderboardMissed() const { return boardStep_ == kBoardMissed; }

private:
    enum class Kind { Jump, Roll, Roof, Wall, Slope };
    /// After a run: the button a player taps next (the new-best and jigsaw popups' close, the reward's Get,
    /// the claim, the way home); whether there is one.
    bool AfterRun(engine::Vector2& at) const;
    /// One obstacle seen in a lane, its distances measured from the runner's z.
    struct Obstacle {
        Kind kind = Kind::Wall;
        float nearZ = 0.0f;
        float farZ = 0.0f;
        float top = 0.0f;     // above the lane's floor
        float bottom = 0.0f;  // above the lane's floor
        const engine::Collider* collider = nullptr;
        float worldNearZ = 0.0f;
        float x = 0.0f;
    };
    /// Where an obstacle was seen last frame, to tell the ones that move toward the runner or across.
    struct Sighting {
        const engine::Collider* collider = nullptr;
        float worldNearZ = 0.0f;
        float x = 0.0f;
    };
    /// What a lane holds ahead of the runner.
    struct Lane {
        float x = 0.0f;
        float floor = 0.0f;
        int count = 0;
        std::array<Obstacle, 8> seen{};
        bool reward = false;  // coins or a power-up in reach
        // Walls along the lane's sides (a one-way corridor): from and to, measured from the runner.
        std::array<std::array<float, 2>, 4> walls{};
        int wallCount = 0;
        // The plan for the lane: the first obstacle the runner cannot get past, and the first move.
        float blocked = 1e9f;
        SwipeDir move = SwipeDir::None;
        float moveAt = 1e9f;  // seconds from now
        int moves = 0;
    };
    /// The runner's height above a lane's floor over time: from `t0` on, h0 + v0 (t - t0) - g/2 (t - t0)^2
    /// until it comes down on `base` (the street, or what it stands on).
    struct Flight {
        float t0 = 0.0f;
        float h0 = 0.0f;
        float v0 = 0.0f;
        float base = 0.0f;
        float At(float t) const;
        float Landing() const;
    };
    /// Where a plan for a lane stands: the runner's flight, until when it stands on a top it reached,
    /// and the earliest moment for its next jump.
    struct Course {
        Flight flight;
        float supportEnd = 1e9f;
        float notBefore = 0.0f;
        float rollEnd = 0.0f;
    };
    /// What a plan comes to: how far the lane lets the runner get, its first move and when.
    struct Outcome {
        float blocked = 1e9f;
        SwipeDir move = SwipeDir::None;
        float moveAt = 1e9f;
        int moves = 0;
    };
    void Watch(const Character& runner);
    Action OnMenus();
    /// The leaderboard visit's next tap, or None while the player waits; false once it is over.
    bool VisitLeaderboard(Action& action);
    Action OnTrack(Character& runner, TrackController& track);
    void ReadLane(Lane& lane, float z, float feet, float range, const Character& runner) const;
    void Plan(Lane& lane, float speed, const Flight& now, float supportEnd) const;
    /// The plan from obstacle `from` on, given the course so far.
    Outcome PlanFrom(const Lane& lane, int from, Course course, float speed, int depth) const;
    /// Whether `jump` meets a roof of the lane (a jump under one is not possible at all).
    static bool UnderRoof(const Lane& lane, const Flight& jump, float speed);
    /// Measures what moves toward the runner since the last frame and brings it as near as a standing
    /// obstacle met at the same moment would be.
    void Oncoming(int lanes, float speed);
    /// Puts the obstacles that sweep across the lanes into every lane they may be in when met.
    void Sweepers(int lanes, float z);
    bool WayClear(float fromX, float toX, float feet, float z, float crossing) const;
    /// The first change of the route over the lanes that gets furthest ahead: -1 or +1 when it starts
    /// with one now, 0 when the runner stays (for now).
    int Route(int cur, int lanes, float range, bool canChangeNow, float feet) const;
    Action Swipe(SwipeDir dir);

    bool acceptRevives_ = false;
    bool race_ = false;
    bool leaderboard_ = false;
    static constexpr int kBoardMissed = 5;
    int boardStep_ = 0;
    int boardFrames_ = 0;
    bool startPressed_ = false;
    int cooldown_ = 0;
    int gestures_ = 0;
    int lane_ = -1;  // the lane the runner was last sent to
    int goal_ = -1;  // the lane it is on its way to, over one or two changes
    int rollFrames_ = 0;
    // The thief's aim marker (found once by its name) and the frames until the next swipe at it.
    engine::Ref<engine::GameObject> aim_;
    int aimWait_ = 0;
    float lastZ_ = 0.0f;
    float lastY_ = 0.0f;
    float speed_ = 0.0f;
    float moved_ = 0.0f;
    float climb_ = 0.0f;
    int stuck_ = 0;  // frames the runner has stood pressed against something since it ran
    std::array<Lane, 3> lanes_{};
    std::array<Sighting, 24> sightings_{};
    // Obstacles seen moving across the lanes: met in whichever lane the runner takes.
    std::array<engine::Ref<engine::Collider>, 4> sweepers_{};
    int sightingCount_ = 0;
};
