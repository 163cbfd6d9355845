#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {

/// A property bag by shader property id. A colour it does not hold reads as the global one.
class Material : public Object {
public:
    /// A material named `name`.
    explicit Material(std::string name = "Material") : name_(std::move(name)) {}

    const std::string& name() const override { return name_; }
    /// Sets a colour property.
    void SetColor(int id, const Color& value) { colors_[id] = value; }
    void SetColor(std::string_view name, const Color& value);
    /// A colour property, else the global value of that id.
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;
    /// Whether the material holds a value of that id.
    bool HasProperty(int id) const { return colors_.contains(id); }
    bool HasProperty(std::string_view name) const;

private:
    std::string name_;
    std::unordered_map<int, Color> colors_;
};

}  // namespace engine
