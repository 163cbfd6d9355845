#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

/// A set of sprites cut from one texture, read from an atlas manifest, the JSON resource
/// "Atlases/<name>":
///     {"texture": "UI/Common", "size": [1024, 1024],
///      "sprites": [{"name": "Btn_Green", "rect": [0, 0, 120, 48], "border": [12, 12, 12, 12],
///                   "pivot": [0.5, 0.5], "pixelsPerUnit": 100}]}
/// ("border", "pivot" and "pixelsPerUnit" are optional). Atlases are read once and kept until
/// Engine::Reset.
class SpriteAtlas : public Object {
public:
    /// An empty atlas named `name` for the texture `textureName`.
    SpriteAtlas(std::string name, std::string textureName, const Vector2& textureSize);

    /// The atlas "Atlases/<name>", read on first use; null (logged once) when absent or broken.
    static SpriteAtlas* Load(std::string_view name);
    /// A sprite by "<atlas>/<sprite>", or by a bare sprite name looked up in every atlas manifest
    /// under "Atlases" (in name order); null when there is none, logged once per name.
    static Sprite* FindSprite(std::string_view spriteName);
    /// Forgets every atlas (their sprites go with them).
    static void Clear();

    /// The atlas's name.
    const std::string& name() const override { return name_; }
    /// The name of the texture the sprites are cut from.
    const std::string& textureName() const { return textureName_; }
    /// The sprite of that exact name, or null (not logged).
    Sprite* GetSprite(std::string_view spriteName) const;
    /// The number of sprites.
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    /// The sprites in manifest order.
    const std::vector<std::unique_ptr<Sprite>>& sprites() const { return sprites_; }
    /// Adds a sprite (a second one of the same name is refused with a log line).
    Sprite* AddSprite(std::unique_ptr<Sprite> sprite);

private:
    std::string name_;
    std::string textureName_;
    Vector2 textureSize_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

}  // namespace engine::ui
