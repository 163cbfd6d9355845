/*
 * Turns the command line into settings and holds the help text. Parse walks the arguments from
 * left to right, and an option with a value also takes the argument after it; numbers go through
 * ParseNumber. The first bad argument ends the walk with a message in `error`, and what earlier
 * options set in `out` stays set.
 */
#include "play/PlayOptions.h"

#include <charconv>
#include <limits>

namespace {

// Accepts the text only when all of it is a number that fits T and is at least `min`; otherwise
// `out` keeps its value. from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail,
// as does an empty text. "12x" fails because the parse stops before the end.
template <typename T>
bool ParseNumber(const std::string& text, T& out, T min) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min) return false;
    out = value;
    return true;
}

}  // namespace

// The figures in this text are plain words, not taken from the code they describe, so a change to
// a default or a duration has to be made here as well.
const char* PlayOptions::Usage() {
    return "usage: tubrail [options]\n"
           "Starts the game, reaches the top menu, presses the start button and plays an endless run\n"
           "until the runner crashes and the game-over screen shows; then prints the run's summary.\n"
           "  --seed N        seed of the run (default 1); the same seed and data give the same run\n"
           "  --data DIR      the persistent data folder (profile, settings, race files, tubrail.log)\n"
           "  --frames N      stop after N frames even when the run goes on\n"
           "  --no-autopilot  play the run with moves read from standard input: left, right, up or\n"
           "                  down, one per line, each a swipe (in a race also sprint, a tap on the\n"
           "                  sprint button once the energy bar is full); each line (an empty one is no "
           "move)\n"
           "                  takes 12 frames. The run never waits for a move: from a terminal or a\n"
           "                  pipe it goes at its real pace (60 frames a second) while no line is\n"
           "                  there, from a file as fast as it plays; once the input ends the run goes\n"
           "                  on without moves until it ends. While the tutorial waits for a swipe it\n"
           "                  says which one; another move is dropped, and on a fresh profile the\n"
           "                  tutorial stops the run once the moves end. The menus and\n"
           "                  the save-me answer are still taken for the player.\n"
           "  --revive        accept save-me offers while keys last\n"
           "  --race          race two recorded runs instead of an endless run: the race button,\n"
           "                  the search and countdown, the race to the finish line, the results\n"
           "  --leaderboard   before the run, open the leaderboard from the menu, print the rows it\n"
           "                  shows once its list has loaded (or after ten seconds), and go back\n"
           "  --trace FILE    write one line per frame: state, lane, position, speed, events\n"
           "  --server URL    play online against the game server at URL (http or https); without it\n"
           "                  the game runs offline\n"
           "  --verbose       show the whole log on the terminal, not only warnings and errors\n"
           "  --help          this text\n"
           "The terminal shows the loading bar, the run's summary, warnings and errors; the whole log\n"
           "is in tubrail.log in the data folder. The exit status is 0 after a played run, 1 when the\n"
           "game could not be played or the profile could not be saved, 2 for a bad option.\n";
}

bool PlayOptions::Parse(const std::vector<std::string>& args, PlayOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` onto the value, so that the loop does not read it as an option next. Whatever
        // follows is taken, even if it begins with dashes: "--data --race" makes "--race" the
        // folder.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after a request for help, so a bad option behind it still makes the
            // call fail.
            out.help = true;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            // The upper limit comes from the type: 4294967296 does not fit 32 bits and is refused,
            // and so is a minus sign, which from_chars does not take for an unsigned type.
            if (!ParseNumber<uint32_t>(v, out.seed, 0)) {
                error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
                return false;
            }
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            // A negative number parses here, as the type is signed; the minimum of 1 then refuses
            // it along with 0.
            if (!ParseNumber<int64_t>(v, out.frames, 1)) {
                error = "--frames takes a positive whole number, not '" + v + "'";
                return false;
            }
        } else if (arg == "--data") {
            if (!value(out.data)) return false;
            // An empty argument is still an argument, so `value` accepts it and the check has to
            // be made here.
            if (out.data.empty()) {
                error = "--data needs a folder";
                return false;
            }
        } else if (arg == "--trace") {
            if (!value(out.trace)) return false;
            if (out.trace.empty()) {
                error = "--trace needs a file";
                return false;
            }
        } else if (arg == "--server") {
            if (!value(out.server)) return false;
            const size_t scheme = out.server.rfind("http://", 0) == 0    ? 7
                                  : out.server.rfind("https://", 0) == 0 ? 8
                                                                         : 0;
            while (scheme > 0 && out.server.size() > scheme && out.server.back() == '/')
                out.server.pop_back();
            if (scheme == 0 || out.server.size() <= scheme) {
                error = "--server takes an http or https address, not '" + out.server + "'";
                return false;
            }
        } else if (arg == "--no-autopilot") {
            out.autopilot = false;
        } else if (arg == "--verbose") {
            out.verbose = true;
        } else if (arg == "--revive") {
            out.revive = true;
        } else if (arg == "--race") {
            out.race = true;
        } else if (arg == "--leaderboard") {
            out.leaderboard = true;
        } else {
            // Arguments are compared whole, so "--seed=5" ends up here, as does a stray word
            // without dashes.
            error = "unknown option: " + arg;
            return false;
        }
    }
    // With no arguments `out` is left as the caller passed it. When an option is given twice the
    // later value stands, and no combination of options is refused here.
    return true;
}
