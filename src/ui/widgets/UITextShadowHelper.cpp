/*
 * Keeps a text's shadow in step with its front. withUpdate passes values both ways: the outline
 * colour goes from the shadow to the front, the string from the front to the shadow, and a setter
 * runs only where the values differ.
 */
#include "ui/widgets/UITextShadowHelper.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Outline.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<UITextShadowHelper>("UITextShadowHelper")
        .Field("shadow", &UIShadowHelper<ui::Text>::shadow)
        .Field("updateDynamically", &UIShadowHelper<ui::Text>::updateDynamically)
        .Field("shadowOffset", &UIShadowHelper<ui::Text>::shadowOffset)
        .Field("frontColor", &UITextShadowHelper::frontColor)
        .Field("shadowColor", &UITextShadowHelper::shadowColor);
    return true;
}();
}  // namespace

void UITextShadowHelper::withUpdate() {
    // Without a front nothing is applied, not even the shadow's own colour.
    if (_front == nullptr) return;
    if (_front->color() != frontColor) _front->SetColor(frontColor);
    if (const auto* shadowOutline = shadow->gameObject()->GetComponent<ui::Outline>()) {
        auto* frontOutline = _front->gameObject()->GetComponent<ui::Outline>();
        // A front without an outline gets one here, but only if the shadow has an outline to take
        // the colour from.
        if (frontOutline == nullptr) frontOutline = _front->gameObject()->AddComponent<ui::Outline>();
        if (frontOutline->effectColor() != shadowOutline->effectColor())
            frontOutline->SetEffectColor(shadowOutline->effectColor());
    }
    if (shadow->text() != _front->text()) shadow->SetText(_front->text());
    if (shadow->color() != shadowColor) shadow->SetColor(shadowColor);
}
