/*
 * Registers a marker component by name during static initialisation; it carries no data or
 * behaviour.
 */
#include "track/objects/KickObject.h"

#include "engine/core/Behaviour.h"
#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<KickObject>("KickObject");
    return true;
}();

}  // namespace
