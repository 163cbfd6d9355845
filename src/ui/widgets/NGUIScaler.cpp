/*
 * Registers the marker component under its name during static initialisation.
 */
#include "ui/widgets/NGUIScaler.h"

#include "engine/scene/ComponentRegistration.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<NGUIScaler>("NGUIScaler");
    return true;
}();
}  // namespace
