/*
 * Registers the footer component by name so that layouts can create it.
 */
#include "ui/framework/UIFooterLoader.h"

#include "engine/scene/ComponentRegistration.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<UIFooterLoader>("UIFooterLoader");
    return true;
}();
}  // namespace
