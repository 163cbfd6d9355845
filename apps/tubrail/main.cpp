// The game's executable. It runs headless: the engine is ticked at a fixed frame time.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "play/PlaySession.h"

int main(int argc, char** argv) {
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
    PlaySession session(options, &std::cin, stdout);
    const RunSummary summary = session.Play();
    if (!session.error().empty()) {
        std::fprintf(stderr, "tubrail: %s\n", session.error().c_str());
        return 1;
    }
    std::fputs(summary.Text().c_str(), stdout);
    return 0;
}
