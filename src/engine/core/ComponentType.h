#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;
class Behaviour;

/// Which per-frame and lifecycle callbacks a behaviour class overrides. The frame loop keeps one
/// list per callback kind and puts a behaviour only on the lists of the callbacks it has.
enum CallbackFlags : unsigned {
    kHasAwake = 1u << 0,
    kHasOnEnable = 1u << 1,
    kHasStart = 1u << 2,
    kHasUpdate = 1u << 3,
    kHasFixedUpdate = 1u << 4,
    kHasLateUpdate = 1u << 5,
    kHasOnDisable = 1u << 6,
    kHasOnDestroy = 1u << 7,
};

/// What the engine knows of a component class: its name, how to copy it, and its callbacks.
struct ComponentType {
    std::string name;
    Component* (*clone)(const Component& source) = nullptr;
    unsigned callbacks = 0;
    int executionOrder = 0;
    bool isBehaviour = false;
};

namespace detail {

// A callback counts as overridden when the class's member has another type than the base's
// (the base's virtuals are public, so the check also works for overrides further up the chain).
#define ENGINE_OVERRIDES(T, Fn) (!std::is_same_v<decltype(&T::Fn), decltype(&Behaviour::Fn)>)

template <class T>
concept HasExecutionOrder = requires {
    T::kExecutionOrder;
};

template <class T>
ComponentType MakeComponentType();

std::string DemangleTypeName(const char* mangled);

}  // namespace detail

/// The type record of component class T (made once, on first use).
template <class T>
const ComponentType* ComponentTypeOf() {
    static const ComponentType type = detail::MakeComponentType<T>();
    return &type;
}

}  // namespace engine
