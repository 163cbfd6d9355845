/*
 * Times one engine tick over a crowded scene and reports its heap allocations per frame and the
 * live routine count. The scene is built once and ticked ten times before counting starts, so
 * set-up costs stay out of the figures, and the engine is reset on both sides.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using namespace engine;

class Spinner : public Behaviour {
public:
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

class Idle : public Behaviour {};

// The routine keeps this pointer across frames, so the counter must outlive the ticks that resume
// it.
Routine Forever(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame();
    }
}

Routine Waiting() {
    for (;;)
        co_await WaitForSeconds(0.25f);
}

// One frame of 10,000 behaviours (half with an Update, half without) and 1,000 live routines.
void BM_EngineTick(benchmark::State& state) {
    Engine::Reset();
    int counter = 0;
    for (int i = 0; i < 10000; ++i) {
        GameObject* go = GameObject::Create("b");
        if (i % 2 == 0) {
            go->AddComponent<Spinner>();
        } else {
            Idle* idle = go->AddComponent<Idle>();
            // Indices 1, 11, 21 and so on start a routine, 1,000 in all: 1, 21, 41 resume every
            // frame, while 11, 31, 51 wait a quarter second at a time.
            if (i % 10 == 1) idle->StartRoutine(i % 20 == 1 ? Forever(&counter) : Waiting());
        }
    }
    for (int i = 0; i < 10; ++i)
        Engine::Tick(1.0f / 60.0f);  // settle lists and first steps
    const uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        Engine::Tick(1.0f / 60.0f);
        ++frames;
    }
    const uint64_t allocations = bench::AllocationCount() - before;
    state.counters["routines"] = Engine::RunningRoutineCount();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    Engine::Reset();
}
BENCHMARK(BM_EngineTick)->Unit(benchmark::kMicrosecond);

}  // namespace
