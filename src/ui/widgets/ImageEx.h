#pragma once

#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class Transform;
namespace ui {
class Graphic;
class Image;
class RawImage;
class RectTransform;
class SpriteAtlas;
}  // namespace ui
}  // namespace engine

/// Static helpers on UI images and rectangles. A missing image or rectangle makes every operation do
/// nothing; the getters then answer 1 for alpha and 0 for sizes. Sprites and textures are looked up
/// through the scene's SpriteAtlasManager.
class ImageEx {
public:
    /// Sets the graphic colour's alpha.
    static void SetAlpha(engine::ui::Graphic* graphic, float alpha);
    /// The graphic colour's alpha (1 without a graphic).
    static float GetAlpha(const engine::ui::Graphic* graphic);
    /// "<atlas>_<sprite>": the text before the first underscore names the atlas, the rest the sprite;
    /// a content without an underscore is a sprite name alone.
    static void SetSprite(engine::ui::Image* image, std::string_view content);
    /// The sprite from the named atlas; an empty atlas name or a missing atlas does nothing.
    static void SetSprite(engine::ui::Image* image, std::string_view atlasName, std::string_view spriteName);
    /// The sprite from the given atlas; a name the atlas lacks clears the image's sprite.
    static void SetSprite(engine::ui::Image* image, const engine::ui::SpriteAtlas* atlas,
                          std::string_view spriteName);
    /// The sprite found by name alone; a missing sprite leaves the image unchanged.
    static void SetSpriteWithBuffer(engine::ui::Image* image, std::string_view spriteName);
    /// A raw image's texture by name; an empty name or a missing texture does nothing.
    static void SetTexture(engine::ui::RawImage* image, std::string_view textureName);
    /// Size = the sprite's (image) or texture's (raw image) pixel size x multiples; 1 x multiples
    /// without either.
    static void MakePixelPerfect(engine::ui::Graphic* graphic, float multiples = 1.0f);
    /// Adds the offset to the anchored position.
    static void ChangeAnchoredPosition(engine::Transform* transform, const engine::Vector2& offset);
    /// The rectangle's size.
    static engine::Vector2 GetViewSize(const engine::Transform* transform);
    static engine::Vector2 GetSize(const engine::ui::Graphic* graphic);
    static float GetWidth(const engine::ui::Graphic* graphic);
    static float GetHeight(const engine::ui::Graphic* graphic);
    /// Sets the rectangle's width or height, keeping the anchors.
    static void SetWidth(engine::ui::Graphic* graphic, float width);
    static void SetHeight(engine::ui::Graphic* graphic, float height);
};
