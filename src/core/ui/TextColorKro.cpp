#include "core/ui/TextColorKro.h"

#include <algorithm>

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

using namespace engine;
using namespace engine::ui;

namespace Kro::UI {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<TextColorKro>("TextColorKro")
        .Field("topColor", &TextColorKro::topColor)
        .Field("bottomColor", &TextColorKro::bottomColor);
    return true;
}();

uint8_t Channel(uint8_t bottom, uint8_t top, float f) {
    return static_cast<uint8_t>(
        static_cast<int>(static_cast<float>(bottom) + (static_cast<float>(top) - bottom) * f));
}

}  // namespace

void TextColorKro::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    const int count = vh.currentVertCount();
    if (count == 0) return;
    UIVertex v;
    vh.PopulateUIVertex(v, 0);
    float lowest = v.position.y;
    float highest = v.position.y;
    for (int i = 1; i < count; ++i) {
        vh.PopulateUIVertex(v, i);
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    const float height = highest - lowest;
    for (int i = 0; i < count; ++i) {
        vh.PopulateUIVertex(v, i);
        const float f = height > 0.0f ? std::clamp((v.position.y - lowest) / height, 0.0f, 1.0f) : 0.0f;
        v.color = Color32(Channel(bottomColor.r, topColor.r, f), Channel(bottomColor.g, topColor.g, f),
                          Channel(bottomColor.b, topColor.b, f), Channel(bottomColor.a, topColor.a, f));
        vh.SetUIVertex(v, i);
    }
}

}  // namespace Kro::UI
