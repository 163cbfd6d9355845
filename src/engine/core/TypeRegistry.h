#pragma once

// The live components by type, kept by the object lifecycle, so that a find by type reads a list
// instead of walking the scenes. Engine-internal: game code uses Object::FindObjectOfType.

#include <cstdint>
#include <vector>

namespace engine {

class Component;

namespace detail {

/// One type asked for by a find (a component class, a base class or an interface): the exact
/// component classes that are of it, and how many of their components are alive. Made once per
/// type for the life of the process.
struct TypeQuery {
    bool (*matches)(const Component*) = nullptr;
    std::vector<uint32_t> buckets;  // the exact classes found to be of this type
    int live = 0;                   // their components alive now; 0 answers a find at once
};

/// Whether `c` is a T (the test a query makes once per exact class).
template <class T>
bool IsA(const Component* c) {
    return dynamic_cast<const T*>(c) != nullptr;
}

/// The registry: one list of live components per exact class, and the queries over them.
class TypeRegistry {
public:
    /// Lists a component just attached to its object.
    static void Add(Component* c);
    /// Takes a component off its list (its destructor does this).
    static void Remove(Component* c);
    /// The query of the type that `matches` tests for (one per type: keep it).
    static TypeQuery& NewQuery(bool (*matches)(const Component*));
    /// The first component of the query's type in scene order, as a walk of the loaded scenes would
    /// meet it (roots in order, depth first, components in order), or null.
    static Component* First(const TypeQuery& query, bool includeInactive);
    /// Every such component, in scene order, into `out` (cleared first).
    static void All(const TypeQuery& query, bool includeInactive, std::vector<Component*>& out);
};

/// The query of type T, made on first use.
template <class T>
TypeQuery& QueryOf() {
    static TypeQuery& query = TypeRegistry::NewQuery(&IsA<T>);
    return query;
}

}  // namespace detail
}  // namespace engine
