#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/TweenAlpha.h"

namespace {

using namespace engine;

// A frame in which 100 tweens complete and report to a listener each: the completion swaps in the
// kept spare list, so it allocates nothing.
void BM_TweenCompletions(benchmark::State& state) {
    Engine::Reset();
    std::vector<TweenAlpha*> tweens;
    for (int i = 0; i < 100; ++i) {
        GameObject* go = ui::RectTransform::CreateObject("Tweened");
        go->AddComponent<ui::Image>();
        tweens.push_back(TweenAlpha::Begin(go, 0.0f, 0.5f));
    }
    int finished = 0;
    auto replay = [&] {
        for (TweenAlpha* t : tweens) {
            t->AddOnFinished(&finished, [&finished] { ++finished; });
            t->ResetToBeginning();
            t->Play(true);
        }
    };
    for (int i = 0; i < 5; ++i) {  // the lists reach their capacity
        replay();
        Engine::Tick(1.0f / 60.0f);
    }
    const uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        replay();
        Engine::Tick(1.0f / 60.0f);
        ++frames;
    }
    const uint64_t allocations = bench::AllocationCount() - before;
    state.counters["completions"] = static_cast<double>(finished);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    Engine::Reset();
}
BENCHMARK(BM_TweenCompletions)->Unit(benchmark::kMicrosecond);

}  // namespace
