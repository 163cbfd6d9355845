/*
 * Registers PathPoint with the component registry and exposes its thiefActionType field by name.
 */
#include "run/PathPoint.h"

#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<PathPoint>("PathPoint")
        .Field("thiefActionType", &PathPoint::thiefActionType);
    return true;
}();

}  // namespace
