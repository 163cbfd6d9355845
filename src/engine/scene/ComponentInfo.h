#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/FieldInfo.h"

namespace engine {

struct ComponentType;

/// What the component registry knows of one component class: its name in files, how to make one,
/// which transform class its object needs, and its registered fields.
class ComponentInfo {
public:
    /// A record for the class with C++ type `type`.
    explicit ComponentInfo(std::type_index type) : type(type) {}

    /// The name in files.
    std::string name;
    /// The C++ type.
    std::type_index type;
    /// The engine's record of the class (callbacks, copy).
    const ComponentType* engineType = nullptr;
    /// Makes a new instance with default values.
    std::function<Component*()> create;
    /// Whether a component is an instance of this class (or of a class derived from it).
    std::function<bool(const Component&)> isInstance;
    /// Whether the class is a transform (given in an object's "transform" entry, not its components).
    bool isTransform = false;
    /// The registered name of the transform class the object needs ("" for any).
    std::string requiredTransform;
    /// The fields in registration order.
    std::vector<FieldInfo> fields;

    /// The field of this class (not of its bases) named `fieldName`, or null.
    const FieldInfo* FindOwnField(std::string_view fieldName) const;
};

}  // namespace engine
