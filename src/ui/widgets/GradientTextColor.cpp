/*
 * Recolours a mesh from left to right: ModifyMesh first finds the horizontal bounds of the
 * vertices, then sets each colour from the vertex's place between them. The previous vertex
 * colours are replaced, not tinted.
 */
#include "ui/widgets/GradientTextColor.h"

#include <algorithm>
#include <vector>

#include "core/collections/ListPool.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"
#include "ui/widgets/MeshColors.h"

using namespace engine;
using namespace engine::ui;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<GradientTextColor>("GradientTextColor")
        .Field("StartColor", &GradientTextColor::StartColor)
        .Field("EndColor", &GradientTextColor::EndColor);
    return true;
}();
}  // namespace

void GradientTextColor::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex>* verts = Kro::ListPool<UIVertex>::Get();
    vh.GetUIVertexStream(*verts);
    if (!verts->empty()) {
        float minX = verts->front().position.x;
        float maxX = minX;
        for (const UIVertex& v : *verts) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
        }
        // With x from -50 to 150 the span is 200, and a vertex at x = 0 passes 50 of 200 to Share.
        const float span = maxX - minX;
        for (UIVertex& v : *verts)
            v.color = MeshColors::Lerp(StartColor, EndColor, MeshColors::Share(v.position.x - minX, span));
        vh.Clear();
        vh.AddUIVertexTriangleStream(*verts);
    }
    // Outside the branch, so an empty mesh also returns its list to the pool.
    Kro::ListPool<UIVertex>::Release(verts);
}
