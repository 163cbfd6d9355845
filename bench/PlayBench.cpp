#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/FileSystem.h"
#include "play/PlaySession.h"
#include "run/Game.h"

namespace {

// A fresh data folder per session, as a fresh install has.
struct Folder {
    std::string path;
    Folder() {
        char pattern[] = "/tmp/tubrail-bench-XXXXXX";
        if (char* made = ::mkdtemp(pattern)) path = made;
    }
    ~Folder() { engine::FileSystem::RemoveAll(path); }
};

std::unique_ptr<PlaySession> NewSession(const Folder& folder, uint32_t seed) {
    PlayOptions options;
    options.seed = seed;
    options.data = folder.path;
    return std::make_unique<PlaySession>(options, nullptr, nullptr);
}

// The peak resident memory of the process so far, in megabytes.
double PeakMegabytes() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr) return 0.0;
    char line[256];
    double kb = 0.0;
    while (std::fgets(line, sizeof line, f) != nullptr)
        if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atof(line + 6);
    std::fclose(f);
    return kb / 1024.0;
}

// From an empty engine to the top menu with its start button: start-up, the loading screen and its
// scene loads, the menus.
void BM_StartupToTopMenu(benchmark::State& state) {
    engine::Debug::SetQuiet(true);
    for (auto _ : state) {
        state.PauseTiming();
        Folder folder;
        auto session = NewSession(folder, 1);
        state.ResumeTiming();
        session->Boot();
        const bool reached = session->RunToTopMenu();
        state.PauseTiming();
        state.counters["reached"] = reached ? 1 : 0;
        session.reset();
        engine::Engine::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToTopMenu)->Unit(benchmark::kMillisecond);

// Frames of autopilot play: each session is run 1,000 frames into its run before frames are
// timed and their heap allocations counted; a run that ends is replaced by a new one (untimed).
void BM_AutopilotFrames(benchmark::State& state) {
    engine::Debug::SetQuiet(true);
    std::unique_ptr<Folder> folder;
    std::unique_ptr<PlaySession> session;
    uint32_t seed = 1;
    auto fresh = [&] {
        session.reset();
        engine::Engine::Reset();
        folder = std::make_unique<Folder>();
        session = NewSession(*folder, seed++);
        session->Boot();
        session->RunToTopMenu();
        int inRun = 0;
        while (inRun < 1000 && session->Frame()) {
            Game* game = Game::Instance();
            if (game != nullptr && game->IsInGame.Value() && !game->IsDead()) ++inRun;
        }
        return inRun >= 1000;
    };
    while (!fresh()) {
    }
    uint64_t allocations = 0;
    int64_t frames = 0;
    int64_t runningFrames = 0;
    int64_t restarts = 0;
    auto running = [] {
        Game* game = Game::Instance();
        return game != nullptr && game->IsInGame.Value() && !game->IsDead();
    };
    for (auto _ : state) {
        // Only frames that start and end on the track count as the steady state (not the crash, the
        // save-me offer or the game-over screen).
        const bool wasRunning = running();
        const uint64_t before = bench::AllocationCount();
        const bool going = session->Frame();
        const uint64_t made = bench::AllocationCount() - before;
        if (wasRunning && running()) {
            allocations += made;
            ++runningFrames;
        }
        ++frames;
        if (!going) {
            state.PauseTiming();
            ++restarts;
            while (!fresh()) {
            }
            state.ResumeTiming();
        }
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocs_per_run_frame"] =
        runningFrames > 0 ? static_cast<double>(allocations) / static_cast<double>(runningFrames) : 0.0;
    state.counters["restarts"] = static_cast<double>(restarts);
    state.counters["peak_MB"] = PeakMegabytes();
    session.reset();
    engine::Engine::Reset();
}
BENCHMARK(BM_AutopilotFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
