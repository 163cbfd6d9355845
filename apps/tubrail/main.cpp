// The game's executable. It runs headless: the engine is ticked at a fixed frame time.

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "play/MoveReader.h"
#include "play/PlaySession.h"

int main(int argc, char** argv) {
    // A write past the file-size limit (ulimit -f) then fails as on a full disk, which every store
    // survives and the end of the run reports, instead of killing the game in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    PlayOptions options;
    std::string error;
    if (!PlayOptions::Parse(args, options, error)) {
        std::fprintf(stderr, "tubrail: %s\n%s", error.c_str(), PlayOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(PlayOptions::Usage(), stdout);
        return 0;
    }
    // The session's log decides what the terminal shows.
    engine::Debug::SetQuiet(true);
    MoveReader moves(STDIN_FILENO);
    PlaySession session(options, &moves, stdout, stderr);
    const RunSummary summary = session.Play();
    if (!session.error().empty() && summary.frames == 0) {
        std::fprintf(stderr, "tubrail: %s\n", session.error().c_str());
        return 1;
    }
    std::fputs(summary.Text().c_str(), stdout);
    std::fflush(stdout);
    int status = 0;
    if (!session.error().empty()) {
        std::fprintf(stderr, "tubrail: %s\n", session.error().c_str());
        status = 1;
    }
    if (!session.saveError().empty()) {
        std::fprintf(stderr, "tubrail: %s\n", session.saveError().c_str());
        status = 1;
    }
    return status;
}
