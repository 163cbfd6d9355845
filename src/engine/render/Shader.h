#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

/// Shader property ids and global shader values. Materials keep their own values by the same ids.
class Shader {
public:
    /// The id of a property name (the same name always gives the same id within the process).
    static int PropertyToID(std::string_view name);
    /// The name behind an id, or an empty text.
    static std::string IDToName(int id);

    /// Global values that every material sees unless it sets its own.
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) {
        SetGlobalFloat(PropertyToID(name), value);
    }
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static void SetGlobalColor(int id, const Color& value);
    static void SetGlobalColor(std::string_view name, const Color& value) {
        SetGlobalColor(PropertyToID(name), value);
    }
    static Color GetGlobalColor(int id);
    static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
    static void SetGlobalVector(int id, const Vector4& value);
    static void SetGlobalVector(std::string_view name, const Vector4& value) {
        SetGlobalVector(PropertyToID(name), value);
    }
    static Vector4 GetGlobalVector(int id);
    static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
    static void SetGlobalTexture(int id, Texture* value);
    static Texture* GetGlobalTexture(int id);
    /// Whether a global value of any kind is set under `id`.
    static bool HasGlobal(int id);
    /// Forgets the global values (ids stay stable).
    static void ResetGlobals();

    /// A named shader; materials refer to one.
    static const Shader* Find(std::string_view name);
    const std::string& name() const { return name_; }
    explicit Shader(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

}  // namespace engine
