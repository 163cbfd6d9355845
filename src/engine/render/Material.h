#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Shader;
class Texture;

/// A material as data: a shader and a bag of colours, floats, vectors and textures by shader
/// property id. A value the material does not set reads as the global shader value of that id (or a
/// default). A copy is a new material with the same values.
class Material : public Object {
public:
    /// A material of `shader` (which may be null).
    explicit Material(const Shader* shader = nullptr);
    /// A copy of `source` (its name, shader and every value).
    Material(const Material& source);

    /// The material's name.
    const std::string& name() const override { return name_; }
    /// Renames the material.
    void SetName(std::string name) { name_ = std::move(name); }
    /// The shader (may be null).
    const Shader* shader() const { return shader_; }
    /// Changes the shader; the values stay.
    void SetShader(const Shader* shader) { shader_ = shader; }
    /// The render queue (-1 means the shader's own, 2000 for opaque geometry).
    int renderQueue() const { return renderQueue_; }
    /// Sets the render queue (clamped to -1..5000).
    void SetRenderQueue(int value);
    /// Copies every value of `other` (not its name or shader).
    void CopyPropertiesFromMaterial(const Material& other);

    /// Whether the material sets a value of any kind under `id`.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const;

    void SetColor(int id, const Color& value);
    void SetColor(std::string_view name, const Color& value);
    /// The colour under `id`: the material's, else the global one, else clear black.
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    /// The float under `id`: the material's, else the global one, else 0.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    /// Integers are kept as floats, as shaders see them.
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetInt(std::string_view name, int value);
    int GetInt(int id) const;
    int GetInt(std::string_view name) const;
    void SetVector(int id, const Vector4& value);
    void SetVector(std::string_view name, const Vector4& value);
    /// The vector under `id`: the material's, else the global one, else zero.
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const;
    /// Textures are not owned: whoever loaded them keeps them alive.
    void SetTexture(int id, Texture* value);
    void SetTexture(std::string_view name, Texture* value);
    /// The texture under `id`: the material's, else the global one, else null.
    Texture* GetTexture(int id) const;
    Texture* GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& scale);
    /// The tiling of a texture property (one by default).
    Vector2 GetTextureScale(std::string_view name) const;

    /// The main colour ("_Color").
    Color color() const;
    void SetColor(const Color& value);
    /// The main texture ("_MainTex").
    Texture* mainTexture() const;
    void SetMainTexture(Texture* value);

private:
    std::string name_;
    const Shader* shader_ = nullptr;
    int renderQueue_ = -1;
    std::unordered_map<int, Color> colors_;
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, Vector4> vectors_;
    std::unordered_map<int, Texture*> textures_;
};

}  // namespace engine
