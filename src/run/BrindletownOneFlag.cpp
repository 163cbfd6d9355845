/*
 * Registers the marker component under its name during static initialisation.
 */
#include "run/BrindletownOneFlag.h"

#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<BrindletownOneFlag>("BrindletownOneFlag");
    return true;
}();

}  // namespace
