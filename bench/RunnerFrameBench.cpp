/*
 * Builds a minimal endless-run scene in code, starts a run and times engine ticks while the runner
 * moves along a flat floor. Counting starts only after a second of untimed frames, and the result
 * carries the heap allocations per frame together with a flag telling whether the run was still
 * going.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "character/Character.h"
#include "character/Flypack.h"
#include "character/RacePlayerRendering.h"
#include "character/Running.h"
#include "character/SpringJump.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/TemplateCache.h"
#include "run/EndlessManager.h"
#include "run/Game.h"
#include "run/RaceManager.h"
#include "run/Speed.h"
#include "run/SpeedManager.h"
#include "track/TrackController.h"

namespace {

using namespace engine;

// One frame of an endless run on a flat floor: the run controller, the speed ramp, the running state's
// step of the runner (gravity, forward move against the floor) and its animation.
void BM_RunnerFrame(benchmark::State& state) {
    Engine::Reset();
    GameObject* floor = GameObject::Create("Floor");
    // Centred at 500,000 with a length of 1,000,000, the floor covers z from 0 to 1,000,000, and
    // its top lies at height 0.
    floor->transform()->SetPosition(Vector3(0.0f, -0.5f, 500000.0f));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(200.0f, 1.0f, 1000000.0f));
    GameObject::Create("Track")->AddComponent<TrackController>();
    GameObject::Create("Speeds")->AddComponent<SpeedManager>();
    GameObject* runner = GameObject::Create("Runner");
    auto* controller = runner->AddComponent<CharacterController>();
    controller->SetHeight(8.0f);
    controller->SetRadius(2.0f);
    // Half the height of 8, which puts the bottom of the controller at the object's origin, level
    // with the floor's top.
    controller->SetCenter(Vector3(0.0f, 4.0f, 0.0f));
    Speed* speed = runner->AddComponent<Speed>();
    auto* rendering = runner->AddComponent<RacePlayerRendering>();
    rendering->characterModelPrefab = TemplateCache::Load("Prefabs/Characters/RunnerModel");
    runner->AddComponent<Character>()->speed = speed;
    GameObject* states = GameObject::Create("States");
    states->AddComponent<Running>();
    states->AddComponent<Flypack>();
    states->AddComponent<SpringJump>();
    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<EndlessManager>();
    managers->AddComponent<RaceManager>();
    Game* game = GameObject::Create("Game")->AddComponent<Game>();
    // One frame passes between building the scene and starting the run, so the components have
    // been ticked once before StartNewRun relies on them.
    Engine::Tick(1.0f / 60.0f);
    game->StartNewRun(true);
    for (int i = 0; i < 60; ++i)
        Engine::Tick(1.0f / 60.0f);  // past the intro, settled on the floor
    // Read after the settling frames, so allocations made by set-up and the start of the run are
    // not averaged in.
    const uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        Engine::Tick(1.0f / 60.0f);
        ++frames;
    }
    const uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // Sampled after the last frame; 0 means the run had left running mode, so the figures do not
    // describe running frames alone.
    state.counters["running"] = game->IsInRunningMode() ? 1 : 0;
    Engine::Reset();
}
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
