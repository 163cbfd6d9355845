/*
 * Places the listed rectangles in a column during LateUpdate, one pass per dirty mark however many
 * changes led to it.
 */
#include "ui/widgets/VerticleLayout.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<VerticleLayout>("VerticleLayout")
        .Field("rectTransforms", &VerticleLayout::rectTransforms)
        .Field("init", &VerticleLayout::init)
        .Field("offset", &VerticleLayout::offset)
        .Property("Dirty", &VerticleLayout::SetDirty);
    return true;
}();
}  // namespace

void VerticleLayout::LateUpdate() {
    if (!dirty_) return;
    dirty_ = false;
    int y = init;
    for (ui::RectTransform* rt : rectTransforms) {
        if (rt == nullptr || !rt->gameObject()->activeInHierarchy()) continue;
        rt->SetAnchoredPosition(Vector2(0.0f, static_cast<float>(y)));
        // Only placed entries advance y: with init -10, offset -50 and an inactive second entry,
        // the first sits at -10 and the third at -60.
        y += offset;
    }
}
