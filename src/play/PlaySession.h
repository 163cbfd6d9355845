#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "play/Autopilot.h"
#include "play/PlayLog.h"
#include "play/PlayOptions.h"

class MoveReader;

/// What a finished (or stopped) run comes to.
struct RunSummary {
    int score = 0;
    int coins = 0;
    /// Meters run.
    int distance = 0;
    /// Seconds of play in the run.
    float runTime = 0.0f;
    /// What the runner last crashed into: the object's name and its tag ("" when it never crashed).
    std::string crashedInto;
    std::string crashTag;
    /// The game's kind of that crash ("train", "fell into water", "stumbled twice", ...).
    std::string crashKind;
    /// Save-me offers taken.
    int revives = 0;
    /// Frames simulated from start-up on.
    int64_t frames = 0;
    /// Whether the game-over screen showed (false: stopped at the frame limit or on a fault).
    bool gameOver = false;
    /// With a game server: the user id the login got ("" when it got none); unset offline.
    std::optional<std::string> onlineUserId;
    /// Why the run was stopped before the game-over screen, when it was not the frame limit.
    std::string stopped;
    /// A race: the player's place, time in milliseconds, prize, and the opponents' lines.
    bool race = false;
    int place = 0;
    int raceTime = 0;
    int prize = 0;
    std::vector<std::string> opponents;
    /// What the game-over screen reported: the coins it paid, the final score it counted up to.
    int coinsGranted = 0;
    int finalScore = 0;
    /// The profile after the run: best score, runs played, coin balance.
    int bestScore = 0;
    int runs = 0;
    int balance = 0;
    /// Whether the game-over screen led back to the top menu.
    bool backAtTopMenu = false;

    /// The lines printed at the end.
    std::string Text() const;
};

/// The game's main job in one process: starts the engine with the simulated phone SDK on the
/// persistent folder, runs start-up and the loading screen (printing its progress), reaches the top
/// menu and plays one endless run with the autopilot (or moves read from a `MoveReader`) until the
/// game-over screen shows, then saves the profile. Every frame is 1/60 s, so the same seed and the
/// same data give the same run. The log goes to "tubrail.log" in the data folder.
class PlaySession {
public:
    /// The log file's name in the data folder.
    static constexpr const char* kLogFile = "tubrail.log";

    /// `moves` is read when the autopilot is off; `out` receives the loading progress and what the
    /// player is asked; `err` the log's warnings and errors (every line when verbose). Either may be
    /// null.
    PlaySession(PlayOptions options, MoveReader* moves, std::FILE* out, std::FILE* err = nullptr);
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
    /// Set after `Play` when the profile or the settings could not be written to the data folder.
    const std::string& saveError() const { return saveError_; }
    /// Frames run so far.
    int64_t frames() const { return frames_; }
    /// Frames of those played at real time, for moves that come as they are typed.
    int64_t pacedFrames() const { return pacedFrames_; }
    /// Whether the run is on and the runner on the track (not dead, not in the menus).
    bool Running() const;

    /// The trace line of the current frame (as written to the trace file).
    std::string TraceLine() const;

private:
    enum class Phase { Loading, Menu, Run, GameOver, Over };
    void Subscribe();
    void Unsubscribe();
    void Event(const char* text);
    void Event(const char* prefix, const std::string& text);
    void OnCrash(const char* kind);
    void PrintProgress();
    void Say(const char* text);
    Autopilot::Action ReadMove();
    void WatchTutorial();
    void WatchProgress();
    void Pace();
    void Shutdown();
    void PrintProfile(const char* when);
    void PrintLeaderboard();

    PlayOptions options_;
    MoveReader* moves_ = nullptr;
    std::FILE* out_ = nullptr;
    std::FILE* err_ = nullptr;
    std::FILE* trace_ = nullptr;
    PlayLog log_;
    Autopilot autopilot_;
    Phase phase_ = Phase::Loading;
    int64_t frames_ = 0;
    int64_t phaseFrames_ = 0;
    int64_t runFrames_ = 0;
    int lastPercent_ = -1;
    bool sawGameOver_ = false;
    bool backAtTopMenu_ = false;
    bool leaderboardPrinted_ = false;
    int moveWait_ = 0;
    bool booted_ = false;
    bool movesEnded_ = false;
    bool subscribed_ = false;
    SwipeDir askedSwipe_ = SwipeDir::None;
    // The runner's furthest z and the frame it was reached, to tell a run that no longer moves.
    float furthestZ_ = 0.0f;
    int64_t furthestFrame_ = 0;
    std::chrono::steady_clock::time_point paceStart_{};
    int64_t pacedFrames_ = 0;
    std::string events_;
    std::string stumbledOn_;
    int64_t stumbleFrame_ = -1;
    std::string crashedInto_;
    std::string crashTag_;
    std::string crashKind_;
    std::string stopped_;
    int revives_ = 0;
    std::string error_;
    std::string saveError_;
    // Why the data folder takes no file, found at the start; "" when it does.
    std::string folderFault_;
};
