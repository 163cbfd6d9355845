#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Component;
class CloneMap;
class LoadContext;

/// The JSON document type of scene, template and atlas files (member order kept).
using SceneJson = nlohmann::ordered_json;

/// One registered field of a component class: how a file value is written into it and, for
/// references, how a copy points into its copied tree.
struct FieldInfo {
    /// The field's name in files.
    std::string name;
    /// Writes a file value into the field of `component`; reports bad values through the context and
    /// returns false (the field then keeps its default).
    std::function<bool(Component& component, const SceneJson& value, LoadContext& context)> read;
    /// Points references held by the field of a copy at their copies; empty for plain values.
    std::function<void(Component& component, const CloneMap& map)> remap;
};

}  // namespace engine
