/*
 * Registers the popup under its name during static initialisation, with a RectTransform required.
 */
#include "meta/CompensatePopup.h"

#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<CompensatePopup>("CompensatePopup").RequireTransform("RectTransform");
    return true;
}();

}  // namespace
