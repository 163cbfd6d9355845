/*
 * Switches a group of renderers on and off together as OnActivate and OnDeactivate are called.
 */
#include "track/objects/RenderersActivator.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<RenderersActivator>("RenderersActivator")
        .Field("renderers", &RenderersActivator::renderers);
    return true;
}();

}  // namespace

void RenderersActivator::Awake() {
    BaseO::Awake();
    // A list set in the scene wins over the search. It has to be filled before OnDeactivate, or
    // the renderers found would not start hidden.
    if (renderers.empty()) renderers = gameObject()->GetComponentsInChildren<Renderer>(true);
    OnDeactivate();
}

void RenderersActivator::OnActivate() {
    for (Renderer* r : renderers)
        if (r != nullptr) r->SetEnabled(true);
}

void RenderersActivator::OnDeactivate() {
    for (Renderer* r : renderers)
        if (r != nullptr) r->SetEnabled(false);
}
