/*
 * Registers VirtualCamera during static initialisation, so that files can name it and set its
 * fieldOfView.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<engine::VirtualCamera>("VirtualCamera")
        .Field("fieldOfView", &engine::VirtualCamera::fieldOfView);
    return true;
}();

}  // namespace
