#include "core/ui/KroSpriteAtlas.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Sprite.h"

namespace Kro {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

void KroSpriteAtlas::Initialize() {
    if (!nameToIndex.empty()) return;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (engine::ui::Sprite* s = sprites[i].Get())
            nameToIndex.try_emplace(Lower(s->name()), static_cast<int>(i));
    }
}

engine::ui::Sprite* KroSpriteAtlas::GetSprite(std::string_view spriteName) {
    Initialize();
    auto it = nameToIndex.find(Lower(spriteName));
    if (it == nameToIndex.end()) return nullptr;
    return sprites[static_cast<size_t>(it->second)].Get();
}

}  // namespace Kro
