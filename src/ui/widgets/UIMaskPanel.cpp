/*
 * Registers the mask panel by name and asks for a RectTransform with it.
 */
#include "ui/widgets/UIMaskPanel.h"

#include "engine/scene/ComponentRegistration.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<UIMaskPanel>("UIMaskPanel").RequireTransform("RectTransform");
    return true;
}();
}  // namespace
