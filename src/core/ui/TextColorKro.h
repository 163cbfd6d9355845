#pragma once

#include "engine/math/Color32.h"
#include "engine/ui/BaseMeshEffect.h"

namespace Kro::UI {

/// A vertical two-colour gradient over a graphic's mesh: bottomColor at the lowest vertex, topColor
/// at the highest. A mesh whose vertices all share one height takes bottomColor.
class TextColorKro : public engine::ui::BaseMeshEffect {
public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};

    void ModifyMesh(engine::ui::VertexHelper& vh) override;
};

}  // namespace Kro::UI
