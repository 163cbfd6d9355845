/*
 * Registers OverlayIndex with the component registry so scene data can set its index.
 */
#include "ui/framework/OverlayIndex.h"

#include "engine/scene/ComponentRegistration.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<OverlayIndex>("OverlayIndex").Field("index", &OverlayIndex::index);
    return true;
}();
}  // namespace
