/*
 * Holds the process-wide table of component classes and answers questions about live components
 * from it. Add fills the table; InfosOf works out which registered classes a component is an
 * instance of and caches the answer per C++ type. NameOf, FindField and RemapFields all work from
 * that list, whose front entry is the component's own class when it is registered.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <map>
#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

struct RegistryState {
    // Records are held by pointer so that they keep their address as the vector grows: byName,
    // matches and the registration builders point at them.
    std::vector<std::unique_ptr<ComponentInfo>> infos;
    std::map<std::string, ComponentInfo*, std::less<>> byName;
    // Per C++ type of a component: the registered classes it is an instance of. Filled on first
    // sight of a type, dropped when a class is added.
    std::unordered_map<std::type_index, std::vector<const ComponentInfo*>> matches;
};

// Registration happens during static initialisation, so the state is made on first use.
RegistryState& S() {
    static RegistryState state;
    return state;
}

}  // namespace

ComponentInfo* ComponentRegistry::Add(ComponentInfo info) {
    RegistryState& s = S();
    if (s.byName.contains(info.name)) {
        Debug::LogError("ComponentRegistry: the name '" + info.name + "' is already registered");
        return nullptr;
    }
    s.infos.push_back(std::make_unique<ComponentInfo>(std::move(info)));
    ComponentInfo* added = s.infos.back().get();
    // `info` has been moved from by now, so the name comes from the stored record.
    s.byName.emplace(added->name, added);
    // The new class may be a base of a type already seen, whose cached list would lack it.
    s.matches.clear();
    return added;
}

const ComponentInfo* ComponentRegistry::Find(std::string_view name) {
    const RegistryState& s = S();
    auto it = s.byName.find(name);
    return it == s.byName.end() ? nullptr : it->second;
}

// The returned reference holds until the next Add clears the cache; caching further types does not
// move it.
const std::vector<const ComponentInfo*>& ComponentRegistry::InfosOf(const Component& component) {
    RegistryState& s = S();
    const std::type_index type(typeid(component));
    auto it = s.matches.find(type);
    if (it != s.matches.end()) return it->second;
    std::vector<const ComponentInfo*> found;
    for (const auto& info : s.infos) {
        // The exact class goes to the front whatever the registration order: with Base registered
        // before Derived, a Derived component gives Derived, then Base.
        if (info->type == type)
            found.insert(found.begin(), info.get());
        else if (info->isInstance && info->isInstance(component))
            found.push_back(info.get());
    }
    // An empty list is cached too, so a type with no registered class is scanned for once.
    return s.matches.emplace(type, std::move(found)).first->second;
}

std::string ComponentRegistry::NameOf(const Component& component) {
    const auto& infos = InfosOf(component);
    if (!infos.empty()) return infos.front()->name;
    return component.Type() != nullptr ? component.Type()->name : std::string("Component");
}

const FieldInfo* ComponentRegistry::FindField(const Component& component, std::string_view fieldName) {
    // The component's own class comes first, so its field hides a base's field of the same name.
    for (const ComponentInfo* info : InfosOf(component)) {
        if (const FieldInfo* f = info->FindOwnField(fieldName)) return f;
    }
    return nullptr;
}

void ComponentRegistry::RemapFields(Component& copy, const CloneMap& map) {
    for (const ComponentInfo* info : InfosOf(copy)) {
        // Fields whose codec is not a reference kind have no remap function and are passed over.
        for (const FieldInfo& f : info->fields)
            if (f.remap) f.remap(copy, map);
    }
}

Component* ComponentRegistry::FindComponent(const GameObject* go, std::string_view name) {
    const ComponentInfo* info = Find(name);
    if (go == nullptr || info == nullptr || !info->isInstance) return nullptr;
    for (const auto& c : go->components()) {
        // Components waiting to be destroyed are treated as already gone.
        if (!c->IsDestroyPending() && info->isInstance(*c)) return c.get();
    }
    return nullptr;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    // The map iterates in key order, which is what sorts the result.
    for (const auto& [name, info] : S().byName)
        out.push_back(name);
    return out;
}

}  // namespace engine
