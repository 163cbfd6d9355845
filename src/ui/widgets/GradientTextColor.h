#pragma once

#include "engine/math/Color32.h"
#include "engine/ui/BaseMeshEffect.h"

/// A horizontal two-colour gradient over a graphic: StartColor at the left edge, EndColor at the right.
class GradientTextColor : public engine::ui::BaseMeshEffect {
public:
    engine::Color32 StartColor{255, 255, 255, 255};
    engine::Color32 EndColor{0, 0, 0, 255};

    void ModifyMesh(engine::ui::VertexHelper& vh) override;
};
