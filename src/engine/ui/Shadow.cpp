/*
 * Rebuilds a graphic's mesh with a shifted, tinted copy drawn before the original. The setters
 * store a value and mark the graphic dirty, and ModifyMesh later uses the stored values to expand
 * the mesh to a triangle list, double it through ApplyShadow and write it back.
 */
#include "engine/ui/Shadow.h"

#include <algorithm>

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

namespace {

// The distance is capped so a bad value cannot push the copy to nowhere.
constexpr float kMaxDistance = 600.0f;

const bool registered = [] {
    // Loaded values pass through the setters, so the distance limit holds for them as well.
    ComponentRegistry::Register<Shadow>("Shadow")
        .RequireTransform("RectTransform")
        .Property("effectColor", &Shadow::SetEffectColor)
        .Property("effectDistance", &Shadow::SetEffectDistance)
        .Property("useGraphicAlpha", &Shadow::SetUseGraphicAlpha);
    return true;
}();

}  // namespace

void Shadow::SetEffectColor(const Color& value) {
    effectColor_ = value;
    SetGraphicDirty();
}

// Each axis is limited by itself: (1000, -5) becomes (600, -5).
void Shadow::SetEffectDistance(const Vector2& value) {
    effectDistance_ = Vector2(std::clamp(value.x, -kMaxDistance, kMaxDistance),
                              std::clamp(value.y, -kMaxDistance, kMaxDistance));
    SetGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    useGraphicAlpha_ = value;
    SetGraphicDirty();
}

// With 6 vertices and the range 0 to 6, slots 0 to 5 end up as the shadow and 6 to 11 as the
// originals. The end is fixed beforehand, so appended vertices are not processed again.
void Shadow::ApplyShadow(std::vector<UIVertex>& verts, const Color32& color, int start, int end, float x,
                         float y) const {
    verts.reserve(verts.size() + static_cast<size_t>(std::max(0, end - start)));
    for (int i = start; i < end; ++i) {
        UIVertex v = verts[static_cast<size_t>(i)];
        verts.push_back(v);
        v.position.x += x;
        v.position.y += y;
        Color32 c = color;
        // Reads the slot before it is overwritten below, so this is still the original alpha: 128
        // against 128 gives 64.
        if (useGraphicAlpha_) c.a = static_cast<uint8_t>(c.a * verts[static_cast<size_t>(i)].color.a / 255);
        v.color = c;
        verts[static_cast<size_t>(i)] = v;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex> verts;
    vh.GetUIVertexStream(verts);
    ApplyShadow(verts, Color32(effectColor_), 0, static_cast<int>(verts.size()), effectDistance_.x,
                effectDistance_.y);
    // The stream already contains the original vertices, so the old mesh has to go first or it
    // would be drawn twice.
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

}  // namespace engine::ui
