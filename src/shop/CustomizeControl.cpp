/*
 * Registers the outfit component's body and renderers as scene fields and applies mats, which is
 * not registered, to them.
 */
#include "shop/CustomizeControl.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistration.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<CustomizeControl>("CustomizeControl")
        .Field("body", &CustomizeControl::body)
        .Field("renderers", &CustomizeControl::renderers);
    return true;
}();

}  // namespace

void CustomizeControl::ChangeMats() {
    // An empty list leaves the renderers' current materials alone.
    if (mats.empty()) return;
    if (body != nullptr) body->SetSharedMaterials(mats);
    for (engine::Renderer* r : renderers)
        if (r != nullptr) r->SetSharedMaterials(mats);
}
