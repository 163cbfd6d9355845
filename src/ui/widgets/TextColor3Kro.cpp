#include "ui/widgets/TextColor3Kro.h"

#include <algorithm>

#include "core/collections/ListPool.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"
#include "ui/widgets/MeshColors.h"

using namespace engine;
using namespace engine::ui;

namespace Kro::UI {

namespace {
const bool registered = [] {
    ComponentRegistry::Register<TextColor3Kro>("TextColor3Kro")
        .RequireTransform("RectTransform")
        .Field("topColor", &TextColor3Kro::topColor)
        .Field("bottomColor", &TextColor3Kro::bottomColor)
        .Field("shadowPosList", &TextColor3Kro::shadowPosList)
        .Field("colorList", &TextColor3Kro::colorList)
        .Field("middleoutline", &TextColor3Kro::middleoutline)
        .Field("middleoutlineoffset", &TextColor3Kro::middleoutlineoffset);
    return true;
}();
}  // namespace

void TextColor3Kro::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    if (m_Text == nullptr) m_Text = GetComponent<engine::ui::Text>();
    const int count = vh.currentVertCount();
    if (count == 0) return;
    UIVertex v;
    vh.PopulateUIVertex(v, 0);
    float minY = v.position.y, maxY = minY;
    for (int i = 1; i < count; ++i) {
        vh.PopulateUIVertex(v, i);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    for (int i = 0; i < count; ++i) {
        vh.PopulateUIVertex(v, i);
        v.color =
            MeshColors::Lerp(bottomColor, topColor, MeshColors::Share(v.position.y - minY, maxY - minY));
        vh.SetUIVertex(v, i);
    }

    std::vector<UIVertex>* verts = Kro::ListPool<UIVertex>::Get();
    vh.GetUIVertexStream(*verts);
    verts->reserve(verts->size() * shadowPosList.size() * 5);
    const float scale = (m_Text != nullptr ? static_cast<float>(m_Text->fontSize()) : 0.0f) * 0.02f;
    const auto copy = [&](const Color32& color, float x, float y) {
        ApplyShadow(*verts, color, 0, static_cast<int>(verts->size()), x, y);
    };
    for (size_t i = 0; i < shadowPosList.size(); ++i) {
        const Vector2 off = shadowPosList[i] * scale;
        if (i == 0) {
            const Color32 c(effectColor());
            const Vector2 d = effectDistance();
            copy(c, off.x + d.x, off.y + d.y);
            copy(c, off.x + d.x, off.y - d.y);
            copy(c, off.x - d.x, off.y + d.y);
            copy(c, off.x - d.x, off.y - d.y);
        } else if (i == 1) {
            if (colorList.size() > 1) copy(colorList[1], off.x, off.y);
            copy(middleoutline, middleoutlineoffset.x, middleoutlineoffset.y);
        } else if (i == 2) {
            if (colorList.size() > 2) copy(colorList[2], off.x, off.y);
        }
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(*verts);
    Kro::ListPool<UIVertex>::Release(verts);
}

}  // namespace Kro::UI
