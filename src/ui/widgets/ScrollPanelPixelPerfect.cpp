/*
 * Registers the component with its _pixelFactor field, and on Awake caches its own transform and
 * the scroll view found on the same object.
 */
#include "ui/widgets/ScrollPanelPixelPerfect.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/ScrollRect.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<ScrollPanelPixelPerfect>("ScrollPanelPixelPerfect")
        .Field("_pixelFactor", &ScrollPanelPixelPerfect::_pixelFactor);
    return true;
}();
}  // namespace

void ScrollPanelPixelPerfect::Awake() {
    _transform = transform();
    dragPanel = GetComponent<engine::ui::ScrollRect>();
}
