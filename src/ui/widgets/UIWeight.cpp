/*
 * Registers the graphic with a RectTransform requirement and empties its mesh whenever it is
 * populated, leaving no geometry to draw.
 */
#include "ui/widgets/UIWeight.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/VertexHelper.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<UIWeight>("UIWeight").RequireTransform("RectTransform");
    return true;
}();
}  // namespace

void UIWeight::OnPopulateMesh(engine::ui::VertexHelper& vh) {
    vh.Clear();
}
