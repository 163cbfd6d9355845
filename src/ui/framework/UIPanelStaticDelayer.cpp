/*
 * Registers the marker component under its class name while static objects are initialised.
 */
#include "ui/framework/UIPanelStaticDelayer.h"

#include "engine/scene/ComponentRegistration.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<UIPanelStaticDelayer>("UIPanelStaticDelayer");
    return true;
}();
}  // namespace
