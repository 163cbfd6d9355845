#pragma once

#include "engine/ui/BaseMeshEffect.h"

namespace Kro::UI {

/// Mirrors a graphic about its pivot, horizontally and/or vertically.
class UIFlip : public engine::ui::BaseMeshEffect {
public:
    bool horizontal = false;
    bool vertical = false;

    void ModifyMesh(engine::ui::VertexHelper& vh) override;
};

}  // namespace Kro::UI
