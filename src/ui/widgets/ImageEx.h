#pragma once

#include <string_view>

namespace engine::ui {
class Image;
}

/// Sprite helpers for images.
class ImageEx {
public:
    /// Sets the sprite named `spriteName` (looked up in the sprite atlases) on `image`; does nothing
    /// when the image is absent or no atlas has that sprite.
    static void SetSpriteWithBuffer(engine::ui::Image* image, std::string_view spriteName);
};
