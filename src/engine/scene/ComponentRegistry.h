#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentInfo.h"

namespace engine {

class Component;
class GameObject;
class CloneMap;
template <class T>
class ComponentRegistration;

/// The component classes that files can name. Each class registers itself from its own source file
/// through a static registrar (the executables link the engine and game libraries whole, so no
/// registrar is dropped):
///     const bool registered = [] {
///         ComponentRegistry::Register<Mover>("Mover").Field("speed", &Mover::speed);
///         return true;
///     }();
/// Fields of a registered base class apply to its subclasses, and registered reference fields are
/// pointed into the copied tree whenever Object::Instantiate copies a component.
class ComponentRegistry {
public:
    /// Registers class T under `name` (defined in ComponentRegistration.h). A second class under a
    /// name already taken is refused with a log line.
    template <class T>
    static ComponentRegistration<T> Register(std::string name);

    /// The class registered under `name`, or null.
    static const ComponentInfo* Find(std::string_view name);
    /// The registered classes that `component` is an instance of, its own class first.
    static const std::vector<const ComponentInfo*>& InfosOf(const Component& component);
    /// The registered name of the component's own class, else of its nearest registered base, else
    /// the engine's type name.
    static std::string NameOf(const Component& component);
    /// The field `fieldName` of the component's class or of a registered base, or null.
    static const FieldInfo* FindField(const Component& component, std::string_view fieldName);
    /// Points every registered reference field of a copy at its copy (called by Instantiate).
    static void RemapFields(Component& copy, const CloneMap& map);
    /// The first component on `go` that is an instance of the class registered as `name`, or null.
    static Component* FindComponent(const GameObject* go, std::string_view name);
    /// Every registered name, sorted.
    static std::vector<std::string> Names();

    /// Adds a record (used by Register); returns null when the name is taken.
    static ComponentInfo* Add(ComponentInfo info);
};

}  // namespace engine
