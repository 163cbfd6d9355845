#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Texture;
class Texture2D;
namespace ui {
class Sprite;
class SpriteAtlas;
}  // namespace ui
}  // namespace engine

/// The UI's sprite atlases and loose textures, answering look-ups by name. Sprites found by name
/// alone are cached.
class SpriteAtlasManager : public engine::Behaviour {
public:
    /// The atlases, in look-up order (set in the scene by manifest name).
    std::vector<engine::ui::SpriteAtlas*> spriteAtlas;
    /// Loose textures (set in the scene).
    std::vector<engine::Texture*> textures;
    /// Atlas name -> atlas.
    std::map<std::string, engine::ui::SpriteAtlas*, std::less<>> spriteAtlasDict;
    /// Sprite name -> sprite, filled by look-ups by name alone.
    std::map<std::string, engine::Ref<engine::ui::Sprite>, std::less<>> spritesBuffer;
    /// Texture name -> texture.
    std::map<std::string, engine::Texture*, std::less<>> texturesBuffer;
    /// The textures this manager made from its scene entries.
    std::vector<std::shared_ptr<engine::Texture2D>> ownedTextures;

    /// The registered manager, or null.
    static SpriteAtlasManager* Instance() { return instance_.Get(); }

    void Awake() override;
    void OnDestroy() override;

    /// The atlas of that name, or null.
    engine::ui::SpriteAtlas* GetSpriteAtlas(std::string_view name) const;
    /// The sprite from that atlas; null when the atlas is missing.
    engine::ui::Sprite* GetSprite(std::string_view atlasName, std::string_view spriteName) const;
    /// The cached sprite, else the first atlas's that has it (then cached); null when none has it.
    engine::ui::Sprite* GetSprite(std::string_view spriteName);
    /// The texture of that name, or null.
    engine::Texture* GetTexture(std::string_view name) const;

private:
    static inline engine::Ref<SpriteAtlasManager> instance_;
};
