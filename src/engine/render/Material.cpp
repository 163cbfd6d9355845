#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace engine {

void Material::SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }

Color Material::GetColor(int id) const {
    auto it = colors_.find(id);
    return it != colors_.end() ? it->second : Shader::GetGlobalColor(id);
}

Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }

bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

}  // namespace engine
