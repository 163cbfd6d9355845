/*
 * Loads atlases and textures from scene data and answers look-ups by name. The loaders fill the
 * lists, and Awake then registers the manager and builds the name tables from them, so look-ups by
 * atlas or texture name find nothing before Awake. A sprite asked for by name alone is searched in
 * the atlas list itself and remembered in spritesBuffer.
 */
#include "ui/framework/SpriteAtlasManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<SpriteAtlasManager>("SpriteAtlasManager")
        .Custom("spriteAtlas",
                [](SpriteAtlasManager& m, const SceneJson& v, LoadContext& ctx) {
                    if (!v.is_array()) {
                        ctx.Error("spriteAtlas is a list of atlas names");
                        return false;
                    }
                    m.spriteAtlas.clear();
                    bool ok = true;
                    for (const SceneJson& name : v) {
                        if (!name.is_string()) {
                            ctx.Error("an atlas is named by a text, found " + name.dump());
                            // A bad entry marks the load as failed but the loop goes on, so one
                            // load reports all the wrong names.
                            ok = false;
                            continue;
                        }
                        ui::SpriteAtlas* atlas = ui::SpriteAtlas::Load(name.get<std::string>());
                        if (atlas == nullptr) {
                            ctx.Error("no atlas " + name.dump());
                            ok = false;
                        }
                        // A missing atlas still takes its place in the list as null, which is why
                        // the readers of the list test for null.
                        m.spriteAtlas.push_back(atlas);
                    }
                    return ok;
                })
        .Custom("textures", [](SpriteAtlasManager& m, const SceneJson& v, LoadContext& ctx) {
            // Each texture is {"name": "Loading_BG", "size": [w, h]} (the pixels live on the device).
            if (!v.is_array()) {
                ctx.Error("textures is a list of {\"name\", \"size\"}");
                return false;
            }
            m.textures.clear();
            m.ownedTextures.clear();
            for (const SceneJson& entry : v) {
                std::string name;
                // An entry without a size becomes a 1 by 1 texture.
                Vector2 size(1.0f, 1.0f);
                if (!entry.is_object() || !entry.contains("name") ||
                    !FieldCodec<std::string>::Read(entry["name"], name, ctx) ||
                    (entry.contains("size") && !FieldCodec<Vector2>::Read(entry["size"], size, ctx))) {
                    ctx.Error("a texture is {\"name\": text, \"size\": [w, h]}, found " + entry.dump());
                    return false;
                }
                auto texture =
                    std::make_shared<Texture2D>(static_cast<int>(size.x), static_cast<int>(size.y));
                texture->SetName(name);
                // The list holds a plain pointer; ownedTextures keeps the texture alive and must
                // be cleared together with the list.
                m.textures.push_back(texture.get());
                m.ownedTextures.push_back(std::move(texture));
            }
            return true;
        });
    return true;
}();

}  // namespace

void SpriteAtlasManager::Awake() {
    // A second manager destroys its own object and returns before it touches instance_, so the
    // first stays registered.
    if (instance_.Get() != nullptr && instance_.Get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
    spriteAtlasDict.clear();
    for (ui::SpriteAtlas* atlas : spriteAtlas)
        if (atlas != nullptr && atlas->spriteCount() > 0) spriteAtlasDict.emplace(atlas->name(), atlas);
    spritesBuffer.clear();
    texturesBuffer.clear();
    for (Texture* texture : textures)
        if (texture != nullptr) texturesBuffer.emplace(texture->name(), texture);
}

void SpriteAtlasManager::OnDestroy() {
    // The test keeps a rejected duplicate from unregistering the real manager as it goes away.
    if (instance_.Get() == this) instance_ = nullptr;
}

ui::SpriteAtlas* SpriteAtlasManager::GetSpriteAtlas(std::string_view name) const {
    auto it = spriteAtlasDict.find(name);
    return it != spriteAtlasDict.end() ? it->second : nullptr;
}

ui::Sprite* SpriteAtlasManager::GetSprite(std::string_view atlasName, std::string_view spriteName) const {
    const ui::SpriteAtlas* atlas = GetSpriteAtlas(atlasName);
    return atlas != nullptr ? atlas->GetSprite(spriteName) : nullptr;
}

ui::Sprite* SpriteAtlasManager::GetSprite(std::string_view spriteName) {
    auto cached = spritesBuffer.find(spriteName);
    if (cached != spritesBuffer.end()) {
        if (ui::Sprite* sprite = cached->second.Get()) return sprite;
        // The stale entry must go, because emplace below does not replace an existing key and the
        // dead reference would stay cached.
        spritesBuffer.erase(cached);
    }
    // List order decides when several atlases have the sprite: the first one wins. A miss is not
    // cached, so asking again walks the whole list again.
    for (const ui::SpriteAtlas* atlas : spriteAtlas) {
        if (atlas == nullptr) continue;
        if (ui::Sprite* sprite = atlas->GetSprite(spriteName)) {
            spritesBuffer.emplace(std::string(spriteName), sprite);
            return sprite;
        }
    }
    return nullptr;
}

Texture* SpriteAtlasManager::GetTexture(std::string_view name) const {
    auto it = texturesBuffer.find(name);
    return it != texturesBuffer.end() ? it->second : nullptr;
}
