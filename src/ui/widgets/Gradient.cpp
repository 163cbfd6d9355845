/*
 * Draws a graphic's triangles twice: while the effect is active, ModifyMesh appends a full copy of
 * the vertex stream to itself and writes the result back. Both colour setters end in
 * SetGraphicDirty.
 */
#include "ui/widgets/Gradient.h"

#include <vector>

#include "core/collections/ListPool.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

using namespace engine;
using namespace engine::ui;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<Gradient>("Gradient")
        .Property("topColor", &Gradient::SetTopColor)
        .Property("bottomColor", &Gradient::SetBottomColor);
    return true;
}();
}  // namespace

void Gradient::SetTopColor(const Color& value) {
    topColor_ = value;
    SetGraphicDirty();
}

void Gradient::SetBottomColor(const Color& value) {
    bottomColor_ = value;
    SetGraphicDirty();
}

void Gradient::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex>* verts = Kro::ListPool<UIVertex>::Get();
    vh.GetUIVertexStream(*verts);
    const size_t count = verts->size();
    verts->reserve(count * 2);
    // Bounded by the count taken before the loop, as size() grows with each push: 6 vertices
    // become 12, with 6 to 11 repeating 0 to 5.
    for (size_t i = 0; i < count; ++i)
        verts->push_back((*verts)[i]);
    vh.Clear();
    vh.AddUIVertexTriangleStream(*verts);
    Kro::ListPool<UIVertex>::Release(verts);
}
