/*
 * Registers the component by name during static initialisation, with no fields.
 */
#include "character/VisibleObject.h"

#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<VisibleObject>("VisibleObject");
    return true;
}();

}  // namespace
