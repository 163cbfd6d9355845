#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The command line of the game's executable.
struct PlayOptions {
    /// The seed of the run's random stream.
    uint32_t seed = 1;
    /// The persistent folder; empty: the platform's default.
    std::string data;
    /// The most frames to run; 0: until the game-over screen.
    int64_t frames = 0;
    /// False: moves come from standard input, one of left, right, up, down (sprint in a race) per line.
    bool autopilot = true;
    /// The whole log on the terminal, not only its warnings and errors.
    bool verbose = false;
    /// Accept save-me offers while keys last.
    bool revive = false;
    /// Race two recordings instead of an endless run.
    bool race = false;
    /// Open the leaderboard from the menu before the run and print what it shows.
    bool leaderboard = false;
    /// Where the per-frame trace goes; empty: no trace.
    std::string trace;
    /// The game server every online address points at; empty: the game runs offline.
    std::string server;
    /// The help text was asked for.
    bool help = false;

    /// Reads the arguments after the program name; on a bad one, returns false with `error` set.
    static bool Parse(const std::vector<std::string>& args, PlayOptions& out, std::string& error);
    /// The text of `--help`.
    static const char* Usage();
};
