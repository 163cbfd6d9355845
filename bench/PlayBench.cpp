#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "core/profile/GameDataInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/FileSystem.h"
#include "online/ui/HighestScoreHelper.h"
#include "online/ui/HighestScoreSystem.h"
#include "play/PlaySession.h"

namespace {

// A data folder per session: empty, as a fresh install has, or a copy of a returning player's.
struct Folder {
    std::string path;
    Folder() {
        char pattern[] = "/tmp/tubrail-bench-XXXXXX";
        if (char* made = ::mkdtemp(pattern)) path = made;
    }
    ~Folder() { engine::FileSystem::RemoveAll(path); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
};

std::unique_ptr<PlaySession> NewSession(const Folder& folder, uint32_t seed, int64_t frames = 0,
                                        bool race = false) {
    PlayOptions options;
    options.race = race;
    options.seed = seed;
    options.data = folder.path;
    options.frames = frames;
    return std::make_unique<PlaySession>(options, nullptr, nullptr);
}

// A returning player's folder, made once: the first launch's run, which passes the tutorial.
const Folder& ReturningTemplate() {
    static Folder folder;
    static bool made = false;
    if (!made) {
        made = true;
        engine::Debug::SetQuiet(true);
        auto first = NewSession(folder, 1, 20000);
        first->Play();
        first.reset();
        auto check = NewSession(folder, 1);
        check->Boot();
        check->RunToTopMenu();
        if (!GameDataInfo::Instance().tutorialCompleted())
            std::fprintf(stderr, "the returning profile's first run did not finish the tutorial\n");
        check.reset();
        engine::Engine::Reset();
    }
    return folder;
}

std::unique_ptr<Folder> NewFolder(bool returning) {
    auto folder = std::make_unique<Folder>();
    if (returning) {
        std::error_code ec;
        std::filesystem::copy(
            ReturningTemplate().path, folder->path,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) std::fprintf(stderr, "cannot copy the returning profile: %s\n", ec.message().c_str());
    }
    return folder;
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
// scene loads, the menus. Argument: 0 a fresh install, 1 a returning player.
void BM_StartupToTopMenu(benchmark::State& state) {
    engine::Debug::SetQuiet(true);
    const bool returning = state.range(0) == 1;
    if (returning) ReturningTemplate();
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = NewFolder(returning);
        auto session = NewSession(*folder, 1);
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
BENCHMARK(BM_StartupToTopMenu)->Arg(0)->Arg(1)->ArgName("returning")->Unit(benchmark::kMillisecond);

// Objects that do nothing, kept across scene loads: a scene this much larger must cost a frame next
// to nothing (no per-frame work walks the scene).
class IdleMarker : public engine::Behaviour {};

void AddIdleObjects(int count) {
    engine::GameObject* root = nullptr;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = i % 10 == 0 ? engine::GameObject::Create("Idle")
                                             : engine::GameObject::Create("Idle", root->transform());
        if (i % 10 == 0) {
            root = go;
            engine::Object::DontDestroyOnLoad(root);
        }
        go->AddComponent<IdleMarker>();
    }
}

// Frames of autopilot play: each session is run 1,000 frames into its run before frames are timed and
// their heap allocations counted; a run that ends is replaced by a new one (untimed). A session whose
// run ends within its first 1,000 frames is dropped and counted. Argument: 0 fresh, 1 returning, 2 a
// race against two seed recordings on a fresh folder, 3 fresh with 10,000 idle objects added once the
// top menu shows (trees of ten kept across loads; the same seeds as fresh, so the two compare).
void BM_AutopilotFrames(benchmark::State& state) {
    engine::Debug::SetQuiet(true);
    const bool returning = state.range(0) == 1;
    const bool race = state.range(0) == 2;
    const bool idle = state.range(0) == 3;
    if (returning) ReturningTemplate();
    std::unique_ptr<Folder> folder;
    std::unique_ptr<PlaySession> session;
    uint32_t seed = 1;
    int64_t dropped = 0;
    auto fresh = [&] {
        session.reset();
        engine::Engine::Reset();
        folder = NewFolder(returning);
        session = NewSession(*folder, seed++, 0, race);
        session->Boot();
        session->RunToTopMenu();
        if (idle) AddIdleObjects(10000);
        int inRun = 0;
        while (inRun < 1000 && session->Frame())
            if (session->Running()) ++inRun;
        if (inRun < 1000) ++dropped;
        return inRun >= 1000;
    };
    while (!fresh() && seed < 200) {
    }
    uint64_t allocations = 0;
    int64_t frames = 0;
    int64_t runningFrames = 0;
    int64_t restarts = 0;
    // The top-run marker as the player sees it: running frames with it on the screen, and the targets
    // passed (each a new last beaten target).
    engine::Ref<HighestScoreHelper> marker;
    const TopRun* lastBeaten = nullptr;
    int64_t markerFrames = 0;
    int64_t targetsPassed = 0;
    int64_t markerSearch = 0;
    const auto watchMarker = [&] {
        // A whole-scene search each frame would be most of a race frame's cost (no marker there).
        if (!marker && markerSearch++ % 60 == 0)
            marker = engine::Object::FindObjectOfType<HighestScoreHelper>(true);
        if (!marker || !session->Running()) return;
        using S = HighestScoreHelper::AnimatingState;
        const S shown = marker->currentAnimationState;
        if (shown == S::OnScreen || shown == S::AnimatingIn || shown == S::AnimatingOut) ++markerFrames;
        const TopRun* beaten =
            marker->_highestScore ? marker->_highestScore->lastBeatenTopRun.get() : nullptr;
        if (beaten != nullptr && beaten != lastBeaten) ++targetsPassed;
        lastBeaten = beaten;
    };
    for (auto _ : state) {
        // Only frames that start and end on the track count as the steady state (not the crash, the
        // save-me offer or the game-over screen).
        const bool wasRunning = session->Running();
        bench::TraceAllocations(wasRunning);
        const uint64_t before = bench::AllocationCount();
        const bool going = session->Frame();
        const uint64_t made = bench::AllocationCount() - before;
        bench::TraceAllocations(false);
        watchMarker();
        if (wasRunning && session->Running()) {
            allocations += made;
            ++runningFrames;
        } else if (wasRunning) {
            bench::DiscardTrace();
        }
        ++frames;
        if (!going) {
            state.PauseTiming();
            ++restarts;
            marker = nullptr;
            lastBeaten = nullptr;
            while (!fresh() && seed < 400) {
            }
            state.ResumeTiming();
        }
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocs_per_run_frame"] =
        runningFrames > 0 ? static_cast<double>(allocations) / static_cast<double>(runningFrames) : 0.0;
    state.counters["restarts"] = static_cast<double>(restarts);
    state.counters["marker_shown_share"] =
        runningFrames > 0 ? static_cast<double>(markerFrames) / static_cast<double>(runningFrames) : 0.0;
    state.counters["targets_passed"] = static_cast<double>(targetsPassed);
    state.counters["dropped_sessions"] = static_cast<double>(dropped);
    state.counters["peak_MB"] = PeakMegabytes();
    session.reset();
    engine::Engine::Reset();
}
BENCHMARK(BM_AutopilotFrames)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->ArgName("returning")
    ->Unit(benchmark::kMicrosecond);

// How far the autopilot gets: seeds 1-50, each a whole run on its own copy of a returning player's
// folder, to the game-over screen or 20 minutes of play. Reports the median and the shortest
// distance, the runs under 50 m, and the runs that did not end at the game-over screen (stopped).
void BM_AutopilotDistance(benchmark::State& state) {
    engine::Debug::SetQuiet(true);
    ReturningTemplate();
    constexpr int kSeeds = 50;
    std::vector<int> distances;
    int stopped = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        distances.clear();
        stopped = 0;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            auto folder = NewFolder(true);
            auto session = NewSession(*folder, seed, 60 * 60 * 20);
            const RunSummary summary = session->Play();
            distances.push_back(summary.distance);
            frames += summary.frames;
            if (!summary.gameOver) {
                ++stopped;
                std::fprintf(stderr, "seed %u: %s\n", seed,
                             summary.stopped.empty() ? "frame limit" : summary.stopped.c_str());
            }
            session.reset();
            engine::Engine::Reset();
        }
    }
    std::vector<int> sorted = distances;
    std::sort(sorted.begin(), sorted.end());
    const double median =
        sorted.empty() ? 0.0 : (sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2]) / 2.0;
    state.counters["median_m"] = median;
    state.counters["shortest_m"] = sorted.empty() ? 0.0 : sorted.front();
    state.counters["longest_m"] = sorted.empty() ? 0.0 : sorted.back();
    state.counters["under_50m"] =
        static_cast<double>(std::count_if(sorted.begin(), sorted.end(), [](int d) { return d < 50; }));
    state.counters["stopped"] = stopped;
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutopilotDistance)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
