/*
 * Times one tick of a runner crossing a looped track of box colliders. Each frame the runner moves
 * in Update and LateUpdate shifts the boxes it has left behind one track length ahead, so the
 * track never ends and the collider count stays constant. Trigger entries go into a global counter
 * and are reported per step beside the heap allocations.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"

namespace {

using namespace engine;

// Cleared after the warm-up lap, so that only entries from timed steps are reported.
int g_enters = 0;

// Runs forward under gravity with a controller, as the runner does.
class BenchRunner : public Behaviour {
public:
    float verticalSpeed = 0.0f;
    void Update() override {
        auto* cc = GetComponent<CharacterController>();
        // Without this, falling speed would build up while standing. Gravity is still applied
        // afterwards, so at 60 frames a second the runner presses down by about 0.06 units each
        // frame and keeps touching the floor.
        if (cc->isGrounded() && verticalSpeed < 0.0f) verticalSpeed = 0.0f;
        verticalSpeed -= 200.0f * Time::deltaTime();
        cc->Move(Vector3(0.0f, verticalSpeed * Time::deltaTime(), 200.0f * Time::deltaTime()));
    }
};

class CountEnters : public Behaviour {
public:
    void OnTriggerEnter(Collider*) override { ++g_enters; }
};

// Moves what the runner has passed to the far end of the track, as the track generator does.
class Recycler : public Behaviour {
public:
    std::vector<Transform*> order;  // a ring, nearest first from `next`
    size_t next = 0;
    Transform* runner = nullptr;
    float length = 0.0f;
    void LateUpdate() override {
        // A loop, since several boxes can fall behind in one frame. A moved box lands beyond all
        // the others, so advancing `next` keeps the ring in order without sorting again.
        while (order[next]->position().z < runner->position().z - 60.0f) {
            Transform* t = order[next];
            t->SetPosition(t->position() + Vector3(0.0f, 0.0f, length));
            next = (next + 1) % order.size();
        }
    }
};

// One frame with one fixed step: the runner's move, the recycling and the physics step (collider
// refresh, broad phase, trigger pairs and callbacks) over `range(0)` colliders.
void BM_PhysicsStep(benchmark::State& state) {
    Engine::Reset();
    const int colliders = static_cast<int>(state.range(0));
    // One collider in ten is floor: 1,000 give 100 floors, a track 4,000 long and 900 other boxes
    // about 4.4 apart.
    const int floors = colliders / 10;
    const float spacing = 40.0f;
    const float length = spacing * static_cast<float>(floors);
    auto* recycler = GameObject::Create("recycler")->AddComponent<Recycler>();
    recycler->length = length;
    std::vector<std::pair<float, Transform*>> placed;
    auto add = [&](const char* name, const Vector3& p, const Vector3& size, bool trigger) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(p);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        if (trigger) go->AddComponent<CountEnters>();
        placed.push_back({p.z, go->transform()});
    };
    // Floor centres lie at 20, 60, 100 and so on, so the 40-long pieces meet edge to edge, with
    // their tops at height 0.
    for (int i = 0; i < floors; ++i)
        add("floor", Vector3(0.0f, -1.0f, spacing * static_cast<float>(i) + spacing * 0.5f),
            Vector3(60.0f, 2.0f, spacing), false);
    const int rest = colliders - floors;
    for (int i = 0; i < rest; ++i) {
        const float z = length * static_cast<float>(i) / static_cast<float>(rest);
        const int lane = i % 3;
        // The remainder picks the lane: 0 puts a coin in the runner's path, 1 a coin 20 to the
        // side, and 2 a solid barrier spanning x 15 to 25, clear of the runner's radius of 2.
        if (i % 3 == 2) {
            add("barrier", Vector3(20.0f, 5.0f, z), Vector3(10.0f, 10.0f, 4.0f), false);  // beside the runner
        } else {
            add("coin", Vector3(lane == 0 ? 0.0f : -20.0f, 5.0f, z), Vector3(2.0f, 2.0f, 2.0f), true);
        }
    }
    // Floors and the other boxes were added in two separate passes, but the recycler stops at the
    // first box not yet passed, so it needs them merged by distance.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& p : placed)
        recycler->order.push_back(p.second);

    GameObject* runner = GameObject::Create("runner");
    runner->transform()->SetPosition(Vector3(0.0f, 6.0f, 0.0f));
    auto* cc = runner->AddComponent<CharacterController>();
    cc->SetRadius(2.0f);
    cc->SetHeight(10.0f);
    runner->AddComponent<BenchRunner>();
    // Parented to the runner, so the controller's move carries this trigger along.
    GameObject* body = GameObject::Create("capsule", runner->transform());
    auto* capsule = body->AddComponent<CapsuleCollider>();
    capsule->SetRadius(2.0f);
    capsule->SetHeight(10.0f);
    capsule->SetIsTrigger(true);
    // Must be set before the first tick, because LateUpdate uses it without a check.
    recycler->runner = runner->transform();

    // A full lap first, so that every cell and list has been used once.
    const int lap = static_cast<int>(length / (200.0f / 60.0f)) + 60;
    // At 200 units a second a tick covers about 3.33, so a 4,000 track takes about 1,200 ticks,
    // plus 60 to spare.
    for (int i = 0; i < lap; ++i)
        Engine::Tick(1.0f / 60.0f);
    g_enters = 0;
    const uint64_t before = bench::AllocationCount();
    int64_t steps = 0;
    for (auto _ : state) {
        Engine::Tick(1.0f / 60.0f);
        ++steps;
    }
    const uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    state.counters["enters_per_step"] = static_cast<double>(g_enters) / static_cast<double>(steps);
    // Sampled once after the last step; 0 means the runner was off the floor by then and the
    // timing is not of plain running.
    state.counters["grounded"] = cc->isGrounded() ? 1 : 0;
    Engine::Reset();
}
BENCHMARK(BM_PhysicsStep)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
