/*
 * Resolves sprite and texture names to engine objects for UI images, and reads or changes the
 * colour, size and position of UI rectangles. A content string either splits into atlas and
 * sprite, which ends in the overload taking an atlas, or goes as a bare name to
 * SetSpriteWithBuffer. Both ways use the SpriteAtlasManager instance if there is one and the
 * engine's static lookup otherwise; textures have no such second source. No state is kept here, so
 * the calls need no particular order.
 */
#include "ui/widgets/ImageEx.h"

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "ui/framework/SpriteAtlasManager.h"

using namespace engine;
using engine::ui::Graphic;
using engine::ui::RectTransform;

namespace {
RectTransform* RectOf(const Graphic* graphic) {
    return graphic != nullptr ? graphic->rectTransform() : nullptr;
}
}  // namespace

void ImageEx::SetAlpha(Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    // The colour is read, changed and written back whole, so red, green and blue survive.
    Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

float ImageEx::GetAlpha(const Graphic* graphic) {
    return graphic != nullptr ? graphic->color().a : 1.0f;
}

void ImageEx::SetSprite(ui::Image* image, std::string_view content) {
    if (image == nullptr) return;
    // The first underscore alone splits: "ui_btn_ok" gives atlas "ui" and sprite "btn_ok", so an
    // atlas name with an underscore of its own cannot be given this way. "_ok" gives an empty
    // atlas name, which the next overload ignores.
    const size_t underscore = content.find('_');
    if (underscore == std::string_view::npos) {
        SetSpriteWithBuffer(image, content);
        return;
    }
    SetSprite(image, content.substr(0, underscore), content.substr(underscore + 1));
}

void ImageEx::SetSprite(ui::Image* image, std::string_view atlasName, std::string_view spriteName) {
    if (image == nullptr || atlasName.empty()) return;
    SpriteAtlasManager* manager = SpriteAtlasManager::Instance();
    // The choice hangs on the manager's existence, not on its answer: when it returns null for a
    // name, Load is not tried.
    const ui::SpriteAtlas* atlas =
        manager != nullptr ? manager->GetSpriteAtlas(atlasName) : ui::SpriteAtlas::Load(atlasName);
    if (atlas == nullptr) return;
    SetSprite(image, atlas, spriteName);
}

void ImageEx::SetSprite(ui::Image* image, const ui::SpriteAtlas* atlas, std::string_view spriteName) {
    if (image == nullptr || atlas == nullptr) return;
    image->SetSprite(atlas->GetSprite(spriteName));
}

void ImageEx::SetSpriteWithBuffer(ui::Image* image, std::string_view spriteName) {
    if (image == nullptr) return;
    SpriteAtlasManager* manager = SpriteAtlasManager::Instance();
    // Without the UI scene's manager the engine's manifests answer (tests of single screens).
    ui::Sprite* sprite =
        manager != nullptr ? manager->GetSprite(spriteName) : ui::SpriteAtlas::FindSprite(spriteName);
    // A null result is dropped here, whereas the atlas overload hands its result to the image
    // either way.
    if (sprite != nullptr) image->SetSprite(sprite);
}

void ImageEx::SetTexture(ui::RawImage* image, std::string_view textureName) {
    if (image == nullptr || textureName.empty()) return;
    SpriteAtlasManager* manager = SpriteAtlasManager::Instance();
    Texture* texture = manager != nullptr ? manager->GetTexture(textureName) : nullptr;
    if (texture != nullptr) image->SetTexture(texture);
}

void ImageEx::MakePixelPerfect(Graphic* graphic, float multiples) {
    RectTransform* rt = RectOf(graphic);
    if (rt == nullptr) return;
    // Stays 1 x 1 for other kinds of graphic too. A 64 x 32 sprite with multiples 0.5 ends up at
    // 32 x 16.
    Vector2 size(1.0f, 1.0f);
    if (auto* image = dynamic_cast<ui::Image*>(graphic)) {
        if (const ui::Sprite* sprite = image->sprite())
            size = Vector2(sprite->rect().width, sprite->rect().height);
    } else if (auto* raw = dynamic_cast<ui::RawImage*>(graphic)) {
        if (const Texture* texture = raw->texture())
            size = Vector2(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    }
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x * multiples);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y * multiples);
}

void ImageEx::ChangeAnchoredPosition(Transform* transform, const Vector2& offset) {
    // Null and a transform that is not a RectTransform both come out of the cast as null.
    auto* rt = dynamic_cast<RectTransform*>(transform);
    if (rt == nullptr) return;
    rt->SetAnchoredPosition(rt->anchoredPosition() + offset);
}

Vector2 ImageEx::GetViewSize(const Transform* transform) {
    const auto* rt = dynamic_cast<const RectTransform*>(transform);
    return rt != nullptr ? rt->rect().size() : Vector2::zero();
}

Vector2 ImageEx::GetSize(const Graphic* graphic) {
    const RectTransform* rt = RectOf(graphic);
    return rt != nullptr ? rt->rect().size() : Vector2::zero();
}

float ImageEx::GetWidth(const Graphic* graphic) {
    return GetSize(graphic).x;
}

float ImageEx::GetHeight(const Graphic* graphic) {
    return GetSize(graphic).y;
}

void ImageEx::SetWidth(Graphic* graphic, float width) {
    if (RectTransform* rt = RectOf(graphic))
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
}

void ImageEx::SetHeight(Graphic* graphic, float height) {
    if (RectTransform* rt = RectOf(graphic))
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}
