#pragma once

#include "engine/math/Color32.h"
#include "engine/ui/BaseMeshEffect.h"

/// A vertical two-colour gradient over a graphic: bottomColor at the lowest vertex, topColor at the highest.
class FontGradient : public engine::ui::BaseMeshEffect {
public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};

    void ModifyMesh(engine::ui::VertexHelper& vh) override;
};
