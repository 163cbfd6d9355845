#pragma once

// The game objects by name, kept as objects are made, renamed and destroyed, so that a find by name
// reads the few objects of that name instead of walking the scenes. Engine-internal: game code uses
// GameObject::Find.

#include <string_view>
#include <vector>

#include "engine/core/RecycledAllocator.h"

namespace engine {

class GameObject;

namespace detail {

/// The objects that bear one name, in no particular order (the find orders its answer itself). The
/// list's memory is recycled, so copies of a template made in the middle of a run take none.
struct NameList {
    std::vector<GameObject*, RecycledAllocator<GameObject*>> objects;
};

/// The index from names to the objects that bear them (templates and objects of every scene alike).
class NameIndex {
public:
    /// Lists `go` under its name.
    static void Add(GameObject* go);
    /// Takes `go` off the list of its name.
    static void Remove(GameObject* go);
    /// The objects named `name`, or null when none ever was.
    static const NameList* Named(std::string_view name);
};

}  // namespace detail
}  // namespace engine
