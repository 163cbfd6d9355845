/*
 * Copies the color field to the object's graphic in LateUpdate, writing only when the two differ.
 */
#include "ui/widgets/AnimatedColor.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<AnimatedColor>("AnimatedColor").Field("color", &AnimatedColor::color);
    return true;
}();
}  // namespace

void AnimatedColor::OnEnable() {
    mGraphic = GetComponent<ui::Graphic>();
    // Applied at once, so the graphic need not wait for the next LateUpdate.
    LateUpdate();
}

void AnimatedColor::LateUpdate() {
    if (mGraphic != nullptr && mGraphic->color() != color) mGraphic->SetColor(color);
}
