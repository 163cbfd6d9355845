/*
 * Fills an object with children when it starts, one for each template in PanelElements and in list
 * order, and registers the component for layouts.
 */
#include "ui/framework/UIDynamicContent.h"

#include "engine/scene/ComponentRegistration.h"
#include "ui/widgets/NGUITools.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<UIDynamicContent>("UIDynamicContent")
        .Field("PanelElements", &UIDynamicContent::PanelElements);
    return true;
}();
}  // namespace

void UIDynamicContent::Start() {
    for (engine::GameObject* element : PanelElements)
        NGUITools::AddChild(gameObject(), element, false);
}
