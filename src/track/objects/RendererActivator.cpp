/*
 * Switches one renderer on and off as OnActivate and OnDeactivate are called, starting hidden
 * after Awake; with no renderer set, both calls do nothing.
 */
#include "track/objects/RendererActivator.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<RendererActivator>("RendererActivator")
        .Field("render", &RendererActivator::render);
    return true;
}();

}  // namespace

void RendererActivator::Awake() {
    BaseO::Awake();
    OnDeactivate();
}

void RendererActivator::OnActivate() {
    if (render != nullptr) render->SetEnabled(true);
}

void RendererActivator::OnDeactivate() {
    if (render != nullptr) render->SetEnabled(false);
}
