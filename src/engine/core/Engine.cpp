#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/NativeMessages.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

using detail::EngineState;
using detail::State;

void RunStarts(EngineState& s) {
    // Start may enable more behaviours (queued behind), and disable or destroy others still waiting,
    // which blanks their entry: the queue is read in place, by index, until its end.
    for (size_t i = 0; i < s.pendingStart.size(); ++i) {
        if (Behaviour* b = s.pendingStart[i]) detail::Lifecycle::RunStart(b);
    }
    s.pendingStart.clear();
}

template <class F>
void ForEachSystem(EngineState& s, F&& fn) {
    for (size_t i = 0; i < s.systems.size(); ++i)
        fn(s.systems[i]);
}

void StepRoutines(EngineState& s) {
    // A routine took its first step inside its start call; it joins the pass from the next frame,
    // so one started during this frame's Update is not stepped twice in the frame.
    const size_t n = s.routines.size();
    const int frame = Time::frameCount();
    for (size_t i = 0; i < n; ++i) {
        if (!s.routines[i].alive || s.routines[i].startFrame == frame) continue;
        const bool ended = s.routines[i].routine.Step();
        if (ended && s.routines[i].alive) {
            s.routines[i].alive = false;
            s.routines[i].routine = Routine();
        }
    }
}

void FreeEndedRoutines(EngineState& s) {
    std::erase_if(s.routines, [](const detail::HostedRoutine& r) { return !r.alive; });
}

}  // namespace

// Also called before each FixedUpdate and LateUpdate: a behaviour enabled after this frame's start
// pass (in a fixed step, in an Update, in a routine) starts before its first callback of any kind.
void detail::Lifecycle::RunStart(Behaviour* b) {
    if (b->started_ || !b->listed_) return;
    b->started_ = true;
    b->Start();
}

void Engine::Tick(float dt) {
    EngineState& s = State();
    if (!(dt >= 0.0f)) dt = 0.0f;  // also catches NaN

    Time::frameCount_++;
    Time::unscaledDeltaTime_ = dt;
    Time::unscaledTime_ += dt;
    Time::deltaTime_ = dt * Time::timeScale_;
    Time::time_ += Time::deltaTime_;

    // 1. Native messages.
    NativeMessages::Deliver();

    // 2. Input.
    Input::Update();
    ForEachSystem(s, [](EngineSystem* sys) { sys->OnInput(); });

    // 3. Fixed steps.
    RunStarts(s);
    s.fixedAccumulator += std::min(Time::deltaTime_, Time::maximumDeltaTime_);
    const double fixedDt = Time::fixedDeltaTime_;
    while (s.fixedAccumulator + 1e-9 >= fixedDt) {
        s.fixedAccumulator -= fixedDt;
        Time::fixedTime_ += fixedDt;
        Time::inFixedStep_ = true;
        s.fixedUpdateList.ForEachStarted([](Behaviour* b) { b->FixedUpdate(); });
        ForEachSystem(s, [](EngineSystem* sys) { sys->OnFixedStep(); });
        Time::inFixedStep_ = false;
    }

    // 4. Update.
    RunStarts(s);
    s.updateList.ForEach([](Behaviour* b) { b->Update(); });

    // 5. Routines (after polling what they may wait for).
    SceneManager::UpdateAsyncLoads();
    ForEachSystem(s, [](EngineSystem* sys) { sys->OnBeforeRoutines(); });
    StepRoutines(s);

    // 6. Animation.
    ForEachSystem(s, [](EngineSystem* sys) { sys->OnAnimation(); });

    // 7. LateUpdate.
    s.lateUpdateList.ForEachStarted([](Behaviour* b) { b->LateUpdate(); });
    ForEachSystem(s, [](EngineSystem* sys) { sys->OnAfterLateUpdate(); });

    // 8. End of frame.
    detail::Lifecycle::ProcessDestroys();
    SceneManager::ReleaseUnloadedScenes();
    FreeEndedRoutines(s);
    PlayerPrefs::Flush();
    ForEachSystem(s, [](EngineSystem* sys) { sys->OnEndOfFrame(); });
}

void Engine::Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        Tick(dt);
}

void Engine::AddSystem(EngineSystem* system) {
    auto& systems = State().systems;
    if (std::find(systems.begin(), systems.end(), system) == systems.end()) systems.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase(State().systems, system);
}

void detail::Lifecycle::BroadcastApplicationEvent(int kind, bool value) {
    std::vector<Behaviour*> targets;
    for (const auto& scene : SceneManager::AllScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            for (Behaviour* b : root->GetComponentsInChildren<Behaviour>()) {
                if (b->isActiveAndEnabled()) targets.push_back(b);
            }
        }
    }
    for (Behaviour* b : targets) {
        if (Object::Lookup(b->Slot(), b->Generation()) == nullptr) continue;
        switch (kind) {
            case 0:
                b->OnApplicationPause(value);
                break;
            case 1:
                b->OnApplicationFocus(value);
                break;
            default:
                b->OnApplicationQuit();
                break;
        }
    }
}

void Engine::SetApplicationPaused(bool paused) {
    detail::Lifecycle::BroadcastApplicationEvent(0, paused);
    ForEachSystem(State(), [paused](EngineSystem* sys) { sys->OnApplicationPause(paused); });
    if (paused) PlayerPrefs::Save();
}

void Engine::SetApplicationFocus(bool focus) {
    detail::Lifecycle::BroadcastApplicationEvent(1, focus);
}

void Engine::Quit() {
    EngineState& s = State();
    if (s.quitting) return;
    s.quitting = true;
    detail::Lifecycle::BroadcastApplicationEvent(2, true);
    PlayerPrefs::Save();
}

bool Engine::IsQuitting() {
    return State().quitting;
}

void Engine::Reset() {
    EngineState& s = State();
    // Objects first, with their callbacks, so that listeners unhook from singletons still alive.
    ++s.suspendActivation;  // nothing wakes up while everything is torn down
    for (int pass = 0; pass < 4; ++pass) {
        bool any = false;
        for (const auto& scene : SceneManager::AllScenes()) {
            const std::vector<GameObject*> roots = scene->GetRootGameObjects();
            for (GameObject* root : roots) {
                if (Object::Lookup(root->Slot(), root->Generation()) != nullptr) {
                    detail::Lifecycle::DestroyGameObjectNow(root);
                    any = true;
                }
            }
        }
        if (!any) break;
    }
    --s.suspendActivation;
    s.destroyQueue.clear();
    s.delayedDestroys.clear();
    s.routines.clear();
    s.pendingStart.clear();
    s.updateList.Clear();
    s.fixedUpdateList.Clear();
    s.lateUpdateList.Clear();
    s.fixedAccumulator = 0.0;
    s.quitting = false;
    s.buildScene = nullptr;
    s.suspendActivation = 0;

    Singletons::ResetAll();
    for (EngineSystem* sys : std::vector<EngineSystem*>(s.systems))
        sys->OnReset();
    SceneManager::Reset();
    NativeMessages::Clear();
    Input::Reset();
    PlayerPrefs::Reset();
    Resources::Reset();
    Application::Reset();
    RenderSettings::Reset();
    Mesh::ClearShared();
    Screen::Reset();
    Time::Reset();
    Random::InitState(0x5eed1234u);
    Clock::UseSystemClock();
}

int Engine::RunningRoutineCount() {
    int n = 0;
    for (const auto& r : State().routines)
        n += r.alive ? 1 : 0;
    return n;
}

bool Engine::IsRoutineRunning(unsigned id) {
    for (const auto& r : State().routines)
        if (r.id == id) return r.alive;
    return false;
}

int Engine::UpdateListSize() {
    return State().updateList.Size();
}

}  // namespace engine
