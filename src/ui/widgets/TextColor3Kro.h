#pragma once

#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Shadow.h"

namespace engine::ui {
class Text;
}

namespace Kro::UI {

/// A text look in three coloured layers over a vertical gradient: a four-way shadow outline, a
/// coloured drop with a thin middle outline, and a second drop, each offset by the font size.
class TextColor3Kro : public engine::ui::Shadow {
public:
    engine::Color32 topColor{242, 252, 227, 255};
    engine::Color32 bottomColor{163, 225, 103, 255};
    std::vector<engine::Vector2> shadowPosList{{0.0f, 0.0f}, {0.0f, -6.0f}, {0.0f, -6.0f}};
    std::vector<engine::Color32> colorList{{255, 255, 255, 255}, {86, 115, 59, 255}, {111, 111, 111, 255}};
    engine::Color32 middleoutline{0, 0, 0, 255};
    engine::Vector2 middleoutlineoffset{0.5f, -0.5f};
    /// The text graphic (found on first use).
    engine::ui::Text* m_Text = nullptr;

    void ModifyMesh(engine::ui::VertexHelper& vh) override;
};

}  // namespace Kro::UI
