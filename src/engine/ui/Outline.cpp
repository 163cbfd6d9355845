/*
 * Registers the outline effect and builds it by running four offset shadow passes over the mesh's
 * triangle stream, then writing the stream back.
 */
#include "engine/ui/Outline.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<Outline>("Outline").RequireTransform("RectTransform");
    return true;
}();

}  // namespace

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex> verts;
    vh.GetUIVertexStream(verts);
    verts.reserve(verts.size() * 5);
    const Color32 c(effectColor());
    const float dx = effectDistance().x, dy = effectDistance().y;
    const float signs[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    int start = 0;
    for (const auto& s : signs) {
        // Each pass takes just the range added by the one before: 6 vertices give the ranges 0-6,
        // 6-12, 12-18 and 18-24, and a final size of 30.
        const int end = static_cast<int>(verts.size());
        ApplyShadow(verts, c, start, end, dx * s[0], dy * s[1]);
        start = end;
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

}  // namespace engine::ui
