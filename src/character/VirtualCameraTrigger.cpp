/*
 * Passes the trigger's camera to the engine as the solo camera, or passes null to end the solo
 * view.
 */
#include "character/VirtualCameraTrigger.h"

#include "engine/render/VirtualCamera.h"
#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<VirtualCameraTrigger>("VirtualCameraTrigger")
        .Field("virtualCamera", &VirtualCameraTrigger::virtualCamera);
    return true;
}();

}  // namespace

void VirtualCameraTrigger::Live(bool solo) {
    engine::VirtualCamera::SetSoloCamera(solo ? virtualCamera : nullptr);
}
