/*
 * Keeps a material's values in four maps keyed by shader property id, one map per kind. Overloads
 * taking a name resolve it and call the id overload, and the getters by id fall back on the Shader
 * globals when the map has no entry. Integers go through the float map, and a texture's tiling and
 * offset go into the vector map under a derived name.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Shader.h"

namespace engine {

namespace {

// Resolved once at start-up, so the main colour and texture accessors need no name lookup.
const int kColor = Shader::PropertyToID("_Color");
const int kMainTex = Shader::PropertyToID("_MainTex");

// Tiling and offset of a texture live in one vector under "<name>_ST": (scale x, scale y, offset x, offset
// y).
int TilingId(std::string_view name) {
    return Shader::PropertyToID(std::string(name) + "_ST");
}

}  // namespace

// The name is taken from the shader here only; SetShader leaves it alone.
Material::Material(const Shader* shader) : shader_(shader) {
    if (shader_ != nullptr) name_ = shader_->name();
}

// Texture pointers are copied, not the textures, so both materials refer to the same ones.
Material::Material(const Material& source)
    : Object(source),
      name_(source.name_),
      shader_(source.shader_),
      renderQueue_(source.renderQueue_),
      colors_(source.colors_),
      floats_(source.floats_),
      vectors_(source.vectors_),
      textures_(source.textures_) {}

void Material::SetRenderQueue(int value) {
    renderQueue_ = std::clamp(value, -1, 5000);
}

// Whole maps are replaced, so a value only this material had is gone afterwards and reads as the
// global again. The render queue is left as it was.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    colors_ = other.colors_;
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
}

// Only the material's own entries count: a global value does not, but a texture set to null does.
bool Material::HasProperty(int id) const {
    return colors_.contains(id) || floats_.contains(id) || vectors_.contains(id) || textures_.contains(id);
}
bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
}

void Material::SetColor(int id, const Color& value) {
    colors_[id] = value;
}
void Material::SetColor(std::string_view name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
}
Color Material::GetColor(int id) const {
    auto it = colors_.find(id);
    return it != colors_.end() ? it->second : Shader::GetGlobalColor(id);
}
Color Material::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}

// Infinities are dropped along with NaN. If nothing was stored under the id before, it stays unset
// and GetFloat goes on reading the global.
void Material::SetFloat(int id, float value) {
    // A NaN would poison every blend that reads it; the old value is the sane one to keep.
    if (std::isfinite(value)) floats_[id] = value;
}
void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
float Material::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it != floats_.end() ? it->second : Shader::GetGlobalFloat(id);
}
float Material::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}

void Material::SetInt(std::string_view name, int value) {
    SetInt(Shader::PropertyToID(name), value);
}
// Rounds to the nearest integer with halves away from zero, so a stored 2.5 reads as 3 and -2.5 as
// -3. Floats hold every integer exactly only up to 16777216, so 16777217 comes back as 16777216.
int Material::GetInt(int id) const {
    return static_cast<int>(std::lround(GetFloat(id)));
}
int Material::GetInt(std::string_view name) const {
    return GetInt(Shader::PropertyToID(name));
}

void Material::SetVector(int id, const Vector4& value) {
    vectors_[id] = value;
}
void Material::SetVector(std::string_view name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
}
Vector4 Material::GetVector(int id) const {
    auto it = vectors_.find(id);
    return it != vectors_.end() ? it->second : Shader::GetGlobalVector(id);
}
Vector4 Material::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}

void Material::SetTexture(int id, Texture* value) {
    textures_[id] = value;
}
void Material::SetTexture(std::string_view name, Texture* value) {
    SetTexture(Shader::PropertyToID(name), value);
}
// A stored null counts as a value: it hides the global texture instead of falling back on it.
Texture* Material::GetTexture(int id) const {
    auto it = textures_.find(id);
    return it != textures_.end() ? it->second : Shader::GetGlobalTexture(id);
}
Texture* Material::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}

// Starts from the stored vector so that the scale survives: after a scale of (2, 3), an offset of
// (0.5, 0) stores (2, 3, 0.5, 0). With nothing stored the scale starts at (1, 1).
void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    Vector4 st =
        vectors_.contains(TilingId(name)) ? vectors_[TilingId(name)] : Vector4(1.0f, 1.0f, 0.0f, 0.0f);
    st.z = offset.x;
    st.w = offset.y;
    vectors_[TilingId(name)] = st;
}
// Reads the material's own vector only; unlike GetVector, it ignores a global under the same id.
Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = vectors_.find(TilingId(name));
    return it != vectors_.end() ? Vector2(it->second.z, it->second.w) : Vector2(0.0f, 0.0f);
}
void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    Vector4 st =
        vectors_.contains(TilingId(name)) ? vectors_[TilingId(name)] : Vector4(1.0f, 1.0f, 0.0f, 0.0f);
    st.x = scale.x;
    st.y = scale.y;
    vectors_[TilingId(name)] = st;
}
Vector2 Material::GetTextureScale(std::string_view name) const {
    auto it = vectors_.find(TilingId(name));
    return it != vectors_.end() ? Vector2(it->second.x, it->second.y) : Vector2(1.0f, 1.0f);
}

Color Material::color() const {
    return GetColor(kColor);
}
void Material::SetColor(const Color& value) {
    SetColor(kColor, value);
}
Texture* Material::mainTexture() const {
    return GetTexture(kMainTex);
}
void Material::SetMainTexture(Texture* value) {
    SetTexture(kMainTex, value);
}

}  // namespace engine
