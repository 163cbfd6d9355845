/*
 * Registers CrossAdUI as a component by name, with no fields.
 */
#include "ui/widgets/CrossAdUI.h"

#include "engine/scene/ComponentRegistration.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<CrossAdUI>("CrossAdUI");
    return true;
}();
}  // namespace
