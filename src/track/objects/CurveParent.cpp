/*
 * Registers the marker parent with its colour as a scene field; it has no behaviour.
 */
#include "track/objects/CurveParent.h"

#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<CurveParent>("CurveParent").Field("color", &CurveParent::color);
    return true;
}();

}  // namespace
