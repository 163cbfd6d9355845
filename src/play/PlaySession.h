#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <string>

#include "play/Autopilot.h"
#include "play/PlayOptions.h"

/// What a finished (or stopped) run comes to.
struct RunSummary {
    int score = 0;
    int coins = 0;
    /// Meters run.
    int distance = 0;
    /// Seconds of play in the run.
    float runTime = 0.0f;
    /// The tag of what the runner last crashed into, and the kind of crash ("" when it never crashed).
    std::string crashedInto;
    std::string crashKind;
    /// Save-me offers taken.
    int revives = 0;
    /// Frames simulated from start-up on.
    int64_t frames = 0;
    /// Whether the game-over screen showed (false: stopped at the frame limit or on a fault).
    bool gameOver = false;

    /// The lines printed at the end.
    std::string Text() const;
};

/// The game's main job in one process: starts the engine with the simulated phone SDK on the
/// persistent folder, runs start-up and the loading screen (printing its progress), reaches the top
/// menu and plays one endless run with the autopilot (or moves read from a stream) until the
/// game-over screen shows, then saves the profile. Every frame is 1/60 s, so the same seed and the
/// same data give the same run.
class PlaySession {
public:
    /// `moves` is read when the autopilot is off; `out` receives the loading progress.
    PlaySession(PlayOptions options, std::istream* moves, std::FILE* out);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    /// Starts the engine and loads the first scene; false (with `error()`) when that fails.
    bool Boot();
    /// Runs one frame; false once the run is over or the frame limit is reached.
    bool Frame();
    /// Runs frames until the top menu shows (or the limit); whether it showed.
    bool RunToTopMenu();
    /// Boots (when not yet booted), plays to the end, saves the profile and shuts the engine down.
    RunSummary Play();
    /// The summary so far.
    RunSummary Summary() const;
    /// Whether the top menu's start button is on the screen.
    bool AtTopMenu() const;
    /// The fault that stopped the session, or "".
    const std::string& error() const { return error_; }
    /// Frames run so far.
    int64_t frames() const { return frames_; }

    /// The trace line of the current frame (as written to the trace file).
    std::string TraceLine() const;

private:
    enum class Phase { Loading, Menu, Run, Over };
    void Subscribe();
    void Unsubscribe();
    void Event(const char* text);
    void Event(const char* prefix, const std::string& text);
    void PrintProgress();
    Autopilot::Action ReadMove();
    void Shutdown();

    PlayOptions options_;
    std::istream* moves_ = nullptr;
    std::FILE* out_ = nullptr;
    std::FILE* trace_ = nullptr;
    Autopilot autopilot_;
    Phase phase_ = Phase::Loading;
    int64_t frames_ = 0;
    int64_t phaseFrames_ = 0;
    int64_t runFrames_ = 0;
    int lastPercent_ = -1;
    int moveWait_ = 0;
    bool booted_ = false;
    bool movesEnded_ = false;
    bool subscribed_ = false;
    std::string events_;
    std::string crashedInto_;
    std::string crashKind_;
    int revives_ = 0;
    std::string error_;
};
