/*
 * On Start, passes the renderers found from its object down to InitAssets, which swaps mapped
 * materials for copies; without an InitAssets instance they stay unchanged.
 */
#include "run/InitMaterials.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/InitAssets.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<InitMaterials>("InitMaterials");
    return true;
}();

}  // namespace

void InitMaterials::Start() {
    if (InitAssets* assets = InitAssets::Instance())
        assets->NotifyInitMaterials(gameObject()->GetComponentsInChildren<engine::Renderer>(true));
}
