#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

namespace engine::ui {

/// A mesh effect that draws a copy of the graphic under it, shifted by the effect distance and
/// tinted with the effect colour. The mesh becomes a triangle list: for each pass, every vertex in
/// the range is turned into its shifted copy in place and an unchanged copy is appended after, so the
/// original stays on top.
class Shadow : public BaseMeshEffect {
public:
    /// The colour of the copy.
    const Color& effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& value);
    /// The shift of the copy.
    const Vector2& effectDistance() const { return effectDistance_; }
    void SetEffectDistance(const Vector2& value);
    /// Whether the copy's alpha is multiplied by the vertex alpha.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    /// The copy-and-shift step over vertices [start, end) of a triangle list.
    void ApplyShadow(std::vector<UIVertex>& verts, const Color32& color, int start, int end, float x,
                     float y) const;

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine::ui
