/*
 * Gives property names stable integer ids, stores global shader values under those ids and keeps
 * one Shader object per name. An engine reset clears the global values, while ids, names and
 * shaders remain, so ids and Shader pointers kept by callers still hold.
 */
#include "engine/render/Shader.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace {

using Value = std::variant<float, Color, Vector4, Texture*>;

struct ShaderState {
    std::unordered_map<std::string, int> ids;
    // The empty entry takes index 0, so the first registered name gets id 1 and IDToName can treat
    // 0 as no property.
    std::vector<std::string> names{""};
    std::unordered_map<int, Value> globals;
    // The transparent comparator lets Find search by string_view without building a string.
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
};

ShaderState& S() {
    static ShaderState state;
    return state;
}

// Globals are scene state: an engine reset clears them.
struct ShaderSystem : EngineSystem {
    void OnReset() override { S().globals.clear(); }
};

void EnsureSystem() {
    static ShaderSystem system;
    Engine::AddSystem(&system);
}

template <class T>
T GetGlobal(int id, T fallback) {
    auto it = S().globals.find(id);
    if (it == S().globals.end()) return fallback;
    // An id holds one value of one type, and the last setter wins. Reading a colour where a float
    // was stored gives the fallback, although HasGlobal reports true.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    ShaderState& s = S();
    auto it = s.ids.find(std::string(name));
    if (it != s.ids.end()) return it->second;
    // The id is the index the name is about to take in names, so it must be read before the
    // append.
    const int id = static_cast<int>(s.names.size());
    s.names.emplace_back(name);
    s.ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::IDToName(int id) {
    const ShaderState& s = S();
    return (id > 0 && id < static_cast<int>(s.names.size())) ? s.names[static_cast<size_t>(id)]
                                                             : std::string();
}

void Shader::SetGlobalFloat(int id, float value) {
    EnsureSystem();
    S().globals[id] = value;
}
float Shader::GetGlobalFloat(int id) {
    return GetGlobal<float>(id, 0.0f);
}
void Shader::SetGlobalColor(int id, const Color& value) {
    EnsureSystem();
    S().globals[id] = value;
}
Color Shader::GetGlobalColor(int id) {
    return GetGlobal<Color>(id, Color());
}
void Shader::SetGlobalVector(int id, const Vector4& value) {
    EnsureSystem();
    S().globals[id] = value;
}
Vector4 Shader::GetGlobalVector(int id) {
    return GetGlobal<Vector4>(id, Vector4());
}
void Shader::SetGlobalTexture(int id, Texture* value) {
    EnsureSystem();
    S().globals[id] = value;
}
Texture* Shader::GetGlobalTexture(int id) {
    return GetGlobal<Texture*>(id, nullptr);
}
bool Shader::HasGlobal(int id) {
    return S().globals.contains(id);
}
void Shader::ResetGlobals() {
    S().globals.clear();
}

// Creates the shader on first request, so the result is never null. The map owns it, and repeated
// calls with one name return the same pointer.
const Shader* Shader::Find(std::string_view name) {
    ShaderState& s = S();
    auto it = s.shaders.find(name);
    if (it == s.shaders.end())
        it = s.shaders.emplace(std::string(name), std::make_unique<Shader>(std::string(name))).first;
    return it->second.get();
}

}  // namespace engine
