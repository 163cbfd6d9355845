#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

Behaviour::Behaviour(const Behaviour& other)
    : Component(other),
      enabled_(other.enabled_),
      orderSet_(other.orderSet_),
      executionOrder_(other.executionOrder_) {}

Behaviour::~Behaviour() {
    // A behaviour freed without going through the destroy path (engine reset) must not stay listed.
    if (listed_) detail::Lifecycle::Unlist(this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (gameObject() != nullptr) detail::Lifecycle::RefreshBehaviour(this);
}

void Behaviour::SetExecutionOrder(int order) {
    orderSet_ = true;
    if (order == executionOrder_) return;
    if (!listed_) {
        executionOrder_ = order;
        return;
    }
    detail::EngineState& s = detail::State();
    const unsigned f = Type()->callbacks;
    if (f & kHasUpdate) s.updateList.Remove(this);
    if (f & kHasFixedUpdate) s.fixedUpdateList.Remove(this);
    if (f & kHasLateUpdate) s.lateUpdateList.Remove(this);
    executionOrder_ = order;
    if (f & kHasUpdate) s.updateList.Add(this);
    if (f & kHasFixedUpdate) s.fixedUpdateList.Add(this);
    if (f & kHasLateUpdate) s.lateUpdateList.Add(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine) return {};
    // Awake runs just before the behaviour is listed: a routine started there is kept, and stopped
    // with the rest if Awake leaves the behaviour disabled or its object inactive.
    const bool awakening = awoken_ && isActiveAndEnabled() && !IsDestroyPending();
    if (!listed_ && !awakening) {
        Debug::LogWarning("Routine not started: its host '" + name() + "' is not active and enabled");
        return {};
    }
    detail::EngineState& s = detail::State();
    const uint32_t id = s.nextRoutineId++;
    if (s.nextRoutineId == 0) s.nextRoutineId = 1;
    s.routines.push_back({id, this, std::move(routine), true, Time::frameCount()});
    const size_t index = s.routines.size() - 1;
    // The first step runs now; it may start or stop routines, so the entry is found again after it.
    const bool ended = s.routines[index].routine.Step();
    if (ended && s.routines[index].alive) {
        s.routines[index].alive = false;
        s.routines[index].routine = Routine();
    }
    return RoutineHandle{id};
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    for (detail::HostedRoutine& r : detail::State().routines) {
        if (r.id == handle.id) {
            if (r.alive && r.host == this) {
                r.alive = false;
                r.routine = Routine();
            }
            return;
        }
    }
}

void Behaviour::StopAllRoutines() {
    detail::Lifecycle::StopRoutinesOf(this);
}

void detail::Lifecycle::StopRoutinesOf(Behaviour* host) {
    for (HostedRoutine& r : State().routines) {
        if (r.alive && r.host == host) {
            r.alive = false;
            r.routine = Routine();
        }
    }
}

}  // namespace engine
