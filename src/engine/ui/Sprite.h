#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {
class Texture;
}

namespace engine::ui {

/// A picture cut from an atlas texture: its rectangle in the texture (pixels), the 9-slice border,
/// its pivot and its pixels per UI unit. Sprites of an atlas live as long as the atlas.
class Sprite : public Object {
public:
    /// A sprite of the texture named `textureName` whose size in pixels is `textureSize` (0 when not
    /// known: texture coordinates then span the whole texture).
    Sprite(std::string name, const Rect& rect, const Vector4& border, const Vector2& normalizedPivot,
           float pixelsPerUnit, std::string textureName, const Vector2& textureSize);

    /// The sprite's name.
    const std::string& name() const override { return name_; }
    /// The rectangle in the texture, in pixels from the lower left.
    const Rect& rect() const { return rect_; }
    /// The 9-slice border in pixels: left, bottom, right, top.
    const Vector4& border() const { return border_; }
    /// The pivot in pixels from the rectangle's lower left.
    Vector2 pivot() const {
        return Vector2(normalizedPivot_.x * rect_.width, normalizedPivot_.y * rect_.height);
    }
    /// The pivot as a fraction of the rectangle.
    const Vector2& normalizedPivot() const { return normalizedPivot_; }
    /// Texture pixels per UI unit at the canvas's reference pixels per unit.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// The name of the atlas texture.
    const std::string& textureName() const { return textureName_; }
    /// The texture's size in pixels (0 when not known).
    const Vector2& textureSize() const { return textureSize_; }
    /// The texture, when one was given.
    Texture* texture() const;
    /// Gives the texture object.
    void SetTexture(Texture* texture);
    /// Texture coordinates of the rectangle: (xMin, yMin, xMax, yMax).
    Vector4 outerUV() const;
    /// Texture coordinates of the rectangle inside the border.
    Vector4 innerUV() const;

private:
    std::string name_;
    Rect rect_;
    Vector4 border_;
    Vector2 normalizedPivot_;
    float pixelsPerUnit_;
    std::string textureName_;
    Vector2 textureSize_;
    Ref<Texture> texture_;
};

}  // namespace engine::ui
