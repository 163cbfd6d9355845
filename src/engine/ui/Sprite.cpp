/*
 * Works out a sprite's texture coordinates from its stored pixel rectangle, border and texture
 * size, without consulting the texture object.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Texture.h"

namespace engine::ui {

// A pixelsPerUnit that is zero, negative or NaN is stored as 100, so the stored value is always
// positive.
Sprite::Sprite(std::string name, const Rect& rect, const Vector4& border, const Vector2& normalizedPivot,
               float pixelsPerUnit, std::string textureName, const Vector2& textureSize)
    : name_(std::move(name)),
      rect_(rect),
      border_(border),
      normalizedPivot_(normalizedPivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      textureName_(std::move(textureName)),
      textureSize_(textureSize) {}

Texture* Sprite::texture() const {
    return texture_.Get();
}

void Sprite::SetTexture(Texture* texture) {
    texture_ = texture;
}

Vector4 Sprite::outerUV() const {
    if (!(textureSize_.x > 0.0f) || !(textureSize_.y > 0.0f)) return Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    return Vector4(rect_.xMin() / textureSize_.x, rect_.yMin() / textureSize_.y,
                   rect_.xMax() / textureSize_.x, rect_.yMax() / textureSize_.y);
}

// Insets outerUV by the border, scaled by the coordinate change per rectangle pixel. A 120 pixel
// wide rectangle at x 0 in a 1024 pixel texture with a left border of 12 starts at 12/1024; with
// an unknown texture size the outer range is 0 to 1, so it starts at 12/120 = 0.1.
Vector4 Sprite::innerUV() const {
    const Vector4 o = outerUV();
    if (!(rect_.width > 0.0f) || !(rect_.height > 0.0f)) return o;
    const float du = (o.z - o.x) / rect_.width;
    const float dv = (o.w - o.y) / rect_.height;
    return Vector4(o.x + border_.x * du, o.y + border_.y * dv, o.z - border_.z * du, o.w - border_.w * dv);
}

}  // namespace engine::ui
