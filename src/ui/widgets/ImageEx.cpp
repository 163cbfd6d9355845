#include "ui/widgets/ImageEx.h"

#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"

void ImageEx::SetSpriteWithBuffer(engine::ui::Image* image, std::string_view spriteName) {
    if (image == nullptr) return;
    if (engine::ui::Sprite* sprite = engine::ui::SpriteAtlas::FindSprite(spriteName))
        image->SetSprite(sprite);
}
