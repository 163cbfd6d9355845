#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using namespace engine;

class Placed : public Behaviour {};
class NeverMade : public Behaviour {};

// A find that finds nothing, with `objects` objects in the scene (trees of ten: a root and nine
// children, each with a behaviour): by name (0) or by type (1). It costs the same whatever the
// scene holds.
void BM_FailedLookup(benchmark::State& state) {
    Engine::Reset();
    const int objects = static_cast<int>(state.range(0));
    const bool byType = state.range(1) == 1;
    GameObject* root = nullptr;
    for (int i = 0; i < objects; ++i) {
        GameObject* go = i % 10 == 0 ? GameObject::Create("Root " + std::to_string(i))
                                     : GameObject::Create("Child " + std::to_string(i), root->transform());
        if (i % 10 == 0) root = go;
        go->AddComponent<Placed>();
    }
    for (auto _ : state) {
        if (byType)
            benchmark::DoNotOptimize(Object::FindObjectOfType<NeverMade>(true));
        else
            benchmark::DoNotOptimize(GameObject::Find("ThiefAim"));
    }
    Engine::Reset();
}
BENCHMARK(BM_FailedLookup)
    ->ArgsProduct({{100, 20000}, {0, 1}})
    ->ArgNames({"objects", "by_type"})
    ->Unit(benchmark::kNanosecond);

}  // namespace
