/*
 * Recolours a UI mesh with a vertical gradient: one pass finds the lowest and highest vertex, and
 * a second blends from bottomColor to topColor by height. The range spans the whole mesh, so
 * several lines of text share one gradient.
 */
#include "ui/widgets/FontGradient.h"

#include <algorithm>

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"
#include "ui/widgets/MeshColors.h"

using namespace engine;
using namespace engine::ui;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<FontGradient>("FontGradient")
        .Field("topColor", &FontGradient::topColor)
        .Field("bottomColor", &FontGradient::bottomColor);
    return true;
}();
}  // namespace

void FontGradient::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    const int count = vh.currentVertCount();
    if (count == 0) return;
    UIVertex v;
    vh.PopulateUIVertex(v, 0);
    float minY = v.position.y;
    float maxY = minY;
    for (int i = 1; i < count; ++i) {
        vh.PopulateUIVertex(v, i);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    for (int i = 0; i < count; ++i) {
        vh.PopulateUIVertex(v, i);
        // With minY 10 and maxY 30, a vertex at 15 passes 5 and 20 to Share. The result replaces
        // the vertex's earlier colour.
        v.color =
            MeshColors::Lerp(bottomColor, topColor, MeshColors::Share(v.position.y - minY, maxY - minY));
        vh.SetUIVertex(v, i);
    }
}
