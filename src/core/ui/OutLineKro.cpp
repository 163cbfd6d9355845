#include "core/ui/OutLineKro.h"

#include "core/collections/ListPool.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

using namespace engine;
using namespace engine::ui;

namespace Kro::UI {

namespace {
const bool registered = [] {
    ComponentRegistry::Register<OutLineKro>("OutLineKro")
        .Property("effectColor", &Shadow::SetEffectColor)
        .Property("effectDistance", &Shadow::SetEffectDistance)
        .Field("shadowPosList", &OutLineKro::shadowPosList);
    return true;
}();
}  // namespace

Text* OutLineKro::text() {
    if (m_Text.Get() == nullptr) m_Text = GetComponent<Text>();
    return m_Text.Get();
}

void OutLineKro::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex>* verts = Kro::ListPool<UIVertex>::Get();
    verts->clear();
    vh.GetUIVertexStream(*verts);
    verts->reserve(verts->size() * shadowPosList.size() * 5);

    const float fontSize = text() != nullptr ? static_cast<float>(text()->fontSize()) : 0.0f;
    const Color32 color(effectColor());
    const float dx = effectDistance().x;
    const float dy = effectDistance().y;
    int start = 0;
    int end = static_cast<int>(verts->size());
    // Each pass copies the range the previous pass left on top, so the text stays last.
    auto pass = [&](float x, float y) {
        ApplyShadow(*verts, color, start, end, x, y);
        start = end;
        end = static_cast<int>(verts->size());
    };
    for (const Vector2& offset : shadowPosList) {
        const float b = offset.x * fontSize * 0.02f;
        const float c = offset.y * fontSize * 0.02f;
        if (offset.x * offset.x + offset.y * offset.y >= 9.9999994e-11f) pass(b, c);
        pass(b + dx, c + dy);
        pass(b + dx, c - dy);
        pass(b - dx, c + dy);
        pass(b - dx, c - dy);
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(*verts);
    Kro::ListPool<UIVertex>::Release(verts);
}

}  // namespace Kro::UI
