#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace Kro::UI {

/// A repeating two-colour gradient across a graphic at an angle (degrees), shifted by `offset`.
class GradientAngle : public engine::ui::BaseMeshEffect {
public:
    engine::Color32 startColor{255, 255, 255, 255};
    engine::Color32 endColor{0, 0, 0, 255};
    float angle = 0.0f;
    float offset = 0.0f;

    void ModifyMesh(engine::ui::VertexHelper& vh) override;

    /// The foot of the perpendicular from pOut onto the line through pLine with slope k.
    static engine::Vector2 GetProjectivePoint(const engine::Vector2& pLine, float k,
                                              const engine::Vector2& pOut);
};

}  // namespace Kro::UI
