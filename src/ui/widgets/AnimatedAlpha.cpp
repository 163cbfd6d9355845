/*
 * Pushes the alpha field to the object's graphic, with no fade time on enable and then in every
 * LateUpdate, after the frame's Update calls.
 */
#include "ui/widgets/AnimatedAlpha.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<AnimatedAlpha>("AnimatedAlpha").Field("alpha", &AnimatedAlpha::alpha);
    return true;
}();
}  // namespace

void AnimatedAlpha::OnEnable() {
    mGraphic = GetComponent<ui::Graphic>();
    if (mGraphic != nullptr) mGraphic->CrossFadeAlpha(alpha, 0.0f, true);
}

void AnimatedAlpha::LateUpdate() {
    // The fade lasts one frame of unscaled time, so it ignores the time scale.
    if (mGraphic != nullptr) mGraphic->CrossFadeAlpha(alpha, Time::unscaledDeltaTime(), true);
}
