#pragma once

// The order in which a walk of the scenes meets objects, so that finds served from the registry and
// the name index answer as that walk would. Engine-internal.

namespace engine {

class Component;
class GameObject;

namespace detail {

/// Where objects stand in a walk of the scenes: scenes in load order (the keep-alive scene first),
/// roots in order, depth first, components in order.
class SceneOrder {
public:
    /// Whether a walk of the scenes reaches `go`: its root is in one of the scene manager's scenes
    /// (loaded ones only when `loadedOnly`) and not waiting for destruction, and, when `activeOnly`,
    /// the object and every ancestor are active.
    static bool Reached(const GameObject* go, bool activeOnly, bool loadedOnly);
    /// Whether the walk meets `a` before `b` (both reached).
    static bool Before(const GameObject* a, const GameObject* b);
    /// Whether the walk meets component `a` before component `b` (both on reached objects).
    static bool Before(const Component* a, const Component* b);
};

}  // namespace detail
}  // namespace engine
