#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Shadow.h"

namespace engine::ui {
class Text;
}

namespace Kro::UI {

/// A text outline drawn once per offset: each offset (scaled by the font size) gives a shifted copy
/// and four copies around it at the effect distance, in the effect colour, under the text.
class OutLineKro : public engine::ui::Shadow {
public:
    /// The text on the same object (found on first use).
    engine::ui::Text* text();
    /// The offsets; (x, y) shifts by (x, y) times the font size times 0.02.
    std::vector<engine::Vector2> shadowPosList{{0.0f, 0.0f}, {0.0f, -6.0f}};

    void ModifyMesh(engine::ui::VertexHelper& vh) override;

private:
    engine::Ref<engine::ui::Text> m_Text;
};

}  // namespace Kro::UI
