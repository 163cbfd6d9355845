#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine::ui {
class Sprite;
}

namespace Kro {

/// A collection of sprites looked up by name, ignoring case. Of two sprites whose names differ only
/// in case, the first is found.
class KroSpriteAtlas {
public:
    std::string tag;
    std::vector<engine::Ref<engine::ui::Sprite>> sprites;

    /// Indexes the sprites by lower-case name (once: an index that has entries stays).
    void Initialize();
    /// The sprite of that name, ignoring case, or null.
    engine::ui::Sprite* GetSprite(std::string_view spriteName);

private:
    std::unordered_map<std::string, int> nameToIndex;
};

}  // namespace Kro
