#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Collider;
}  // namespace engine

/// A relay on a trigger volume: passes the colliders that enter and leave it to the handlers bound
/// to it, and keeps the volume's collider on exactly while some handler is bound.
class OnTriggerObject : public engine::Behaviour {
public:
    /// The handler kinds of the two events.
    using OnEnterDelegate = engine::Event<engine::Collider*>;
    using OnExitDelegate = engine::Event<engine::Collider*>;

    /// A collider entered the volume.
    OnEnterDelegate OnEnter;
    /// A collider left the volume.
    OnExitDelegate OnExit;

    /// Binds an entry handler; one already bound stays bound once.
    template <class T, class M>
    void RegisterOnEnterDelegate(T* target, M method) {
        Rebind(OnEnter, target, method);
    }
    /// Unbinds an entry handler; one that was not bound changes nothing.
    template <class T, class M>
    void UnRegisterOnEnterDelegate(T* target, M method) {
        const int before = OnEnter.Count();
        OnEnter.Remove(target, method);
        if (OnEnter.Count() < before) SetBindingCount(_bindingCount - 1);
    }
    /// Binds an exit handler; one already bound stays bound once.
    template <class T, class M>
    void RegisterOnExitDelegate(T* target, M method) {
        Rebind(OnExit, target, method);
    }
    /// Unbinds an exit handler; one that was not bound changes nothing.
    template <class T, class M>
    void UnRegisterOnExitDelegate(T* target, M method) {
        const int before = OnExit.Count();
        OnExit.Remove(target, method);
        if (OnExit.Count() < before) SetBindingCount(_bindingCount - 1);
    }

    /// The number of bound handlers.
    int bindingCount() const { return _bindingCount; }
    /// Sets the count and switches the collider to match.
    void SetBindingCount(int value);
    /// Switches the volume's collider (only when its state must change).
    void SetCollider(bool enabled);

    void OnTriggerEnter(engine::Collider* other) override { OnEnter.Invoke(other); }
    void OnTriggerExit(engine::Collider* other) override { OnExit.Invoke(other); }

private:
    // A listener removes before it adds, so it never holds two: the count follows the handlers held.
    template <class T, class M>
    void Rebind(engine::Event<engine::Collider*>& e, T* target, M method) {
        const int before = e.Count();
        e.Remove(target, method);
        e.Add(target, method);
        SetBindingCount(_bindingCount + (e.Count() - before));
    }
    int _bindingCount = 0;
    engine::Collider* _collider = nullptr;
};
