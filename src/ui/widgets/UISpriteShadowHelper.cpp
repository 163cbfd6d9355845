/*
 * Keeps an image's shadow in step with it: withUpdate pushes the two configured colours and copies
 * the front's sprite to the shadow, each write skipped when the values already match.
 */
#include "ui/widgets/UISpriteShadowHelper.h"

#include "engine/scene/ComponentRegistration.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<UISpriteShadowHelper>("UISpriteShadowHelper")
        .Field("shadow", &UIShadowHelper<ui::Image>::shadow)
        .Field("updateDynamically", &UIShadowHelper<ui::Image>::updateDynamically)
        .Field("shadowOffset", &UIShadowHelper<ui::Image>::shadowOffset)
        .Field("frontColor", &UISpriteShadowHelper::frontColor)
        .Field("shadowColor", &UISpriteShadowHelper::shadowColor);
    return true;
}();
}  // namespace

void UISpriteShadowHelper::withUpdate() {
    if (_front != nullptr && _front->color() != frontColor) _front->SetColor(frontColor);
    // The shadow's colour does not depend on the front, so it is applied even while _front is
    // null.
    if (shadow->color() != shadowColor) shadow->SetColor(shadowColor);
    if (_front != nullptr && shadow->sprite() != _front->sprite()) shadow->SetSprite(_front->sprite());
}
