/*
 * Registers the self-updating spinner under its own component name, with the three inherited spin
 * settings exposed to scene data.
 */
#include "track/objects/PickupRotatePower.h"

#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<PickupRotatePower>("PickupRotatePower")
        .Field("target", &PickupRotatePower::target)
        .Field("speed", &PickupRotatePower::speed)
        .Field("rotatePhase", &PickupRotatePower::rotatePhase);
    return true;
}();

}  // namespace
