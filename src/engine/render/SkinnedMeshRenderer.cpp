/*
 * Registers SkinnedMeshRenderer with the component registry during static initialisation, so that
 * files can fill its bones and rootBone by name.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<engine::SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Field("bones", &engine::SkinnedMeshRenderer::bones)
        .Field("rootBone", &engine::SkinnedMeshRenderer::rootBone);
    return true;
}();

}  // namespace
