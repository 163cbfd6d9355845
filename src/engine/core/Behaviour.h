#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

namespace detail {
struct Lifecycle;
}

class Collider;

/// A component with a lifecycle and per-frame callbacks. The callbacks are public virtuals: a class
/// overrides the ones it needs (publicly), and the frame loop calls only those.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    /// Whether this behaviour is enabled (its own flag).
    bool enabled() const { return enabled_; }
    /// Enables or disables this behaviour (OnEnable/OnDisable follow when its object is active).
    void SetEnabled(bool value);
    /// Whether the behaviour is enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Called once when the behaviour first lives on an active object.
    virtual void Awake() {}
    /// Called each time the behaviour becomes active and enabled.
    virtual void OnEnable() {}
    /// Called once, before the behaviour's first Update.
    virtual void Start() {}
    /// Called once a frame.
    virtual void Update() {}
    /// Called once per fixed step.
    virtual void FixedUpdate() {}
    /// Called once a frame after animation.
    virtual void LateUpdate() {}
    /// Called each time the behaviour stops being active and enabled.
    virtual void OnDisable() {}
    /// Called when the behaviour is destroyed (only if it was awake).
    virtual void OnDestroy() {}
    /// Called when the application is paused (true) or resumed (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Called when the application gains (true) or loses (false) focus.
    virtual void OnApplicationFocus(bool /*focus*/) {}
    /// Called before the application quits.
    virtual void OnApplicationQuit() {}
    /// Called when a renderer of this object becomes visible to a camera.
    virtual void OnBecameVisible() {}
    /// Called when a renderer of this object stops being visible to any camera.
    virtual void OnBecameInvisible() {}
    /// Called when another collider enters a trigger involving this object.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    /// Called when another collider leaves a trigger involving this object.
    virtual void OnTriggerExit(Collider* /*other*/) {}

    /// Starts an engine routine hosted here; its first step runs before this returns. Returns a null
    /// handle when the routine ended in that first step or the host is not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops a routine started on this host (a null or ended handle is ignored).
    void StopRoutine(RoutineHandle handle);
    /// Stops every routine hosted here (also safe from inside one of them).
    void StopAllRoutines();

    /// The order value of this behaviour on the frame loop's lists (lower runs first).
    int executionOrder() const { return executionOrder_; }
    /// Changes the order value (the behaviour moves on the frame lists at once).
    void SetExecutionOrder(int order);

private:
    friend class GameObject;
    friend class Engine;
    friend struct detail::Lifecycle;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool listed_ = false;  // on the frame loop's lists, i.e. OnEnable was the last transition
    bool orderSet_ = false;
    int executionOrder_ = 0;
};

namespace detail {

template <class T>
ComponentType MakeComponentType() {
    ComponentType t;
    t.name = DemangleTypeName(typeid(T).name());
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
        t.clone = [](const Component& src) -> Component* { return new T(static_cast<const T&>(src)); };
    }
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        t.isBehaviour = true;
        unsigned f = 0;
        if (ENGINE_OVERRIDES(T, Awake)) f |= kHasAwake;
        if (ENGINE_OVERRIDES(T, OnEnable)) f |= kHasOnEnable;
        if (ENGINE_OVERRIDES(T, Start)) f |= kHasStart;
        if (ENGINE_OVERRIDES(T, Update)) f |= kHasUpdate;
        if (ENGINE_OVERRIDES(T, FixedUpdate)) f |= kHasFixedUpdate;
        if (ENGINE_OVERRIDES(T, LateUpdate)) f |= kHasLateUpdate;
        if (ENGINE_OVERRIDES(T, OnDisable)) f |= kHasOnDisable;
        if (ENGINE_OVERRIDES(T, OnDestroy)) f |= kHasOnDestroy;
        t.callbacks = f;
    }
    if constexpr (HasExecutionOrder<T>) t.executionOrder = T::kExecutionOrder;
    return t;
}

}  // namespace detail

}  // namespace engine
