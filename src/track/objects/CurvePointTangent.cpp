/*
 * Registers the tangent handle marker by name, with no fields to load.
 */
#include "track/objects/CurvePointTangent.h"

#include "engine/core/Behaviour.h"
#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<CurvePointTangent>("CurvePointTangent");
    return true;
}();

}  // namespace
