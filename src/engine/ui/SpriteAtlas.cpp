/*
 * Reads atlas manifests from JSON, caches the atlases and finds sprites in them by qualified or
 * bare name. One lazily created state, shared by Load and FindSprite, holds the atlases and
 * remembers failed loads and reported misses, so neither repeats its work or its log lines. The
 * cache owns the atlases and they own their sprites, so the pointers handed out are valid only
 * until Clear.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "engine/io/Resources.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/LoadContext.h"

namespace engine::ui {

namespace {

struct AtlasState {
    std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> atlases;  // by lower-case name
    // Lower-case names whose load failed; Load answers null for them without trying the resource
    // again.
    std::set<std::string, std::less<>> failed;
    std::set<std::string, std::less<>> missingReported;
    // Set once FindSprite has listed and loaded every manifest, which happens at most once per
    // state.
    bool allLoaded = false;
};

// Returns the pointer by reference so that S can fill it and Clear can reset it to null.
AtlasState*& Instance() {
    static AtlasState* state = nullptr;
    return state;
}

// Creates the state on first use, and again on the first use after Clear, registering the cleanup
// each time.
AtlasState& S() {
    AtlasState*& s = Instance();
    if (s == nullptr) {
        s = new AtlasState();
        Singletons::Register([] { SpriteAtlas::Clear(); });
    }
    return *s;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The atlas name of a listed resource path, with the file's own letter case ("atlases/ui/common" from
// Resources/Atlases/UI/Common.json gives "UI/Common").
std::string AtlasName(const std::string& listedPath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path rel =
        fs::relative(fs::path(Resources::ResolvePath(listedPath)), fs::path(Resources::Root()), ec);
    // Falls back to the listed path without its first folder, so "atlases/ui/common" gives
    // "ui/common". With no slash, npos + 1 wraps to 0 and the whole path is kept.
    if (ec || rel.empty()) return listedPath.substr(listedPath.find('/') + 1);
    rel.replace_extension();
    const std::string s = rel.generic_string();
    const size_t slash = s.find('/');
    return slash == std::string::npos ? s : s.substr(slash + 1);
}

// Returns null only when the document is not an object. A missing or malformed sprite list still
// yields an atlas, just an empty one, and a bad sprite is reported and skipped while the others
// are kept.
std::unique_ptr<SpriteAtlas> ReadManifest(const std::string& name, const SceneJson& doc, LoadContext& ctx) {
    if (!doc.is_object()) {
        ctx.Error("an atlas manifest is a JSON object");
        return nullptr;
    }
    // The texture name defaults to the atlas name, which is one reason the name's letter case
    // matters.
    std::string texture = name;
    Vector2 size;
    if (auto it = doc.find("texture"); it != doc.end()) FieldCodec<std::string>::Read(*it, texture, ctx);
    if (auto it = doc.find("size"); it != doc.end()) FieldCodec<Vector2>::Read(*it, size, ctx);
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "texture" && it.key() != "size" && it.key() != "sprites")
            ctx.Error("unknown key '" + it.key() + "'");
    }
    auto atlas = std::make_unique<SpriteAtlas>(name, texture, size);
    auto list = doc.find("sprites");
    if (list == doc.end() || !list->is_array()) {
        ctx.Error("\"sprites\" must be an array");
        return atlas;
    }
    for (const auto& e : *list) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
            ctx.Error("a sprite needs a \"name\"");
            continue;
        }
        const std::string spriteName = e["name"].get<std::string>();
        ctx.SetObjectPath(spriteName);
        Rect rect;
        Vector4 border;
        Vector2 pivot(0.5f, 0.5f);
        float ppu = 100.0f;
        bool ok = true;
        for (auto it = e.begin(); it != e.end(); ++it) {
            const std::string& key = it.key();
            ctx.SetField(key);
            if (key == "name") continue;
            if (key == "rect") {
                // Read stands to the left of && so that it runs even after an earlier field has
                // failed; one pass then reports every bad field of the sprite.
                ok = FieldCodec<Rect>::Read(*it, rect, ctx) && ok;
            } else if (key == "border") {
                ok = FieldCodec<Vector4>::Read(*it, border, ctx) && ok;
            } else if (key == "pivot") {
                ok = FieldCodec<Vector2>::Read(*it, pivot, ctx) && ok;
            } else if (key == "pixelsPerUnit") {
                ok = FieldCodec<float>::Read(*it, ppu, ctx) && ok;
            } else {
                ctx.SetField("");
                ctx.Error("unknown key '" + key + "'");
            }
        }
        ctx.SetField("");
        if (!e.contains("rect")) {
            ctx.Error("a sprite needs a \"rect\"");
            ok = false;
        }
        // Zero width or height is accepted here; Sprite::innerUV has its own branch for it.
        if (rect.width < 0.0f || rect.height < 0.0f) {
            ctx.Error("a sprite's size cannot be negative");
            ok = false;
        }
        if (ok)
            atlas->AddSprite(std::make_unique<Sprite>(spriteName, rect, border, pivot, ppu, texture, size));
    }
    ctx.SetObjectPath("");
    return atlas;
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::string textureName, const Vector2& textureSize)
    : name_(std::move(name)), textureName_(std::move(textureName)), textureSize_(textureSize) {}

// The cache key is lower case but the path keeps the caller's spelling. "UI/Common" and
// "ui/common" therefore share one entry, and the atlas carries the spelling that loaded it first.
SpriteAtlas* SpriteAtlas::Load(std::string_view name) {
    AtlasState& s = S();
    const std::string key = Lower(name);
    if (auto it = s.atlases.find(key); it != s.atlases.end()) return it->second.get();
    if (s.failed.contains(key)) return nullptr;
    const std::string path = "Atlases/" + std::string(name);
    std::optional<SceneJson> doc = Resources::LoadJson(path);
    if (!doc) {
        Debug::LogError("Sprite atlas '" + std::string(name) + "' not found (" + path + ")");
        s.failed.insert(key);
        return nullptr;
    }
    LoadContext ctx(path);
    std::unique_ptr<SpriteAtlas> atlas = ReadManifest(std::string(name), *doc, ctx);
    if (!atlas) {
        s.failed.insert(key);
        return nullptr;
    }
    return s.atlases.emplace(key, std::move(atlas)).first->second.get();
}

Sprite* SpriteAtlas::FindSprite(std::string_view spriteName) {
    if (spriteName.empty()) return nullptr;
    AtlasState& s = S();
    Sprite* found = nullptr;
    // Splits at the last slash because atlas names may contain slashes themselves:
    // "UI/Common/Btn_Green" is sprite "Btn_Green" of atlas "UI/Common".
    const size_t slash = spriteName.rfind('/');
    if (slash != std::string_view::npos) {
        if (SpriteAtlas* atlas = Load(spriteName.substr(0, slash)))
            found = atlas->GetSprite(spriteName.substr(slash + 1));
    } else {
        // Atlases already loaded are searched first, in order of their lower-case names, so a hit
        // avoids reading the remaining manifests.
        for (const auto& [key, atlas] : s.atlases) {
            if ((found = atlas->GetSprite(spriteName)) != nullptr) break;
        }
        if (found == nullptr && !s.allLoaded) {
            s.allLoaded = true;
            for (const std::string& path : Resources::List("Atlases"))
                Load(AtlasName(path));
            // Searches again from the start, now that the listed atlases have joined the map;
            // those that failed to load are simply absent.
            for (const auto& [key, atlas] : s.atlases) {
                if ((found = atlas->GetSprite(spriteName)) != nullptr) break;
            }
        }
    }
    // insert reports true only for a name not seen before, which limits the log to one line per
    // name until Clear.
    if (found == nullptr && s.missingReported.insert(std::string(spriteName)).second)
        Debug::LogError("Sprite '" + std::string(spriteName) + "' not found in the atlases");
    return found;
}

// Deletes every atlas with its sprites, along with the record of failures and misses. The null
// pointer makes the next S call start afresh, so failed atlases are tried again.
void SpriteAtlas::Clear() {
    AtlasState*& s = Instance();
    delete s;
    s = nullptr;
}

// A linear search that respects letter case, unlike the atlas lookup in Load.
Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const auto& sprite : sprites_)
        if (sprite->name() == spriteName) return sprite.get();
    return nullptr;
}

// Takes ownership in every case: a refused duplicate is destroyed on return and the caller gets
// null. The returned pointer survives later additions, because growing the vector moves the
// unique_ptrs and not the sprites.
Sprite* SpriteAtlas::AddSprite(std::unique_ptr<Sprite> sprite) {
    if (sprite == nullptr) return nullptr;
    if (GetSprite(sprite->name()) != nullptr) {
        Debug::LogError("Sprite atlas '" + name_ + "' has two sprites named '" + sprite->name() +
                        "'; the first stays");
        return nullptr;
    }
    sprites_.push_back(std::move(sprite));
    return sprites_.back().get();
}

}  // namespace engine::ui
