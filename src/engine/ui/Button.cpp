/*
 * Left clicks and submits both end in Press, which fires onClick only while the button is active
 * and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

namespace {

const bool registered = [] {
    ComponentRegistry::Register<Button>("Button").RequireTransform("RectTransform");
    return true;
}();

}  // namespace

// Only the bases are copied; onClick starts empty, so a copy does not take over the source's
// listeners.
Button::Button(const Button& other) : Selectable(other), IPointerClickHandler(other), ISubmitHandler(other) {}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

}  // namespace engine::ui
