/*
 * Keeps the interaction state of a control and shows it as a tint on its target graphic. Pointer
 * and selection events set flags, currentSelectionState ranks them into one state, and
 * DoStateTransition fades the graphic to that state's colour. Enabled controls also enter
 * themselves in a shared list, from which OnDisable removes them. Subclasses that override
 * OnEnable or a pointer handler need to call the base version, or the list and flags fall behind.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

namespace {

// A function-local static is built on first use, so the list exists whenever it is first asked
// for, whatever the order of static initialisation.
std::vector<Selectable*>& All() {
    static std::vector<Selectable*> list;
    return list;
}

// The fields every control has; the concrete controls inherit them.
const bool registered = [] {
    ComponentRegistry::Register<Selectable>("Selectable")
        .RequireTransform("RectTransform")
        .Property("interactable", &Selectable::SetInteractable)
        .Property("transition", &Selectable::SetTransition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Custom("colors", [](Selectable& s, const SceneJson& v, LoadContext& ctx) {
            if (!v.is_object()) {
                ctx.Error("\"colors\" is an object of state colours");
                return false;
            }
            // Starts from the present colours, so keys that are absent keep their values.
            ColorBlock block = s.colors();
            for (auto it = v.begin(); it != v.end(); ++it) {
                const std::string& k = it.key();
                bool ok = true;
                if (k == "normalColor")
                    ok = FieldCodec<Color>::Read(*it, block.normalColor, ctx);
                else if (k == "highlightedColor")
                    ok = FieldCodec<Color>::Read(*it, block.highlightedColor, ctx);
                else if (k == "pressedColor")
                    ok = FieldCodec<Color>::Read(*it, block.pressedColor, ctx);
                else if (k == "selectedColor")
                    ok = FieldCodec<Color>::Read(*it, block.selectedColor, ctx);
                else if (k == "disabledColor")
                    ok = FieldCodec<Color>::Read(*it, block.disabledColor, ctx);
                else if (k == "colorMultiplier")
                    ok = FieldCodec<float>::Read(*it, block.colorMultiplier, ctx);
                else if (k == "fadeDuration")
                    ok = FieldCodec<float>::Read(*it, block.fadeDuration, ctx);
                else
                    ctx.Error("unknown colour '" + k + "'");
                // A value that cannot be read ends the whole entry before SetColors, so a
                // half-read block is never applied. An unknown key is reported but leaves ok true,
                // and the remaining keys are still read.
                if (!ok) return false;
            }
            s.SetColors(block);
            return true;
        });
    return true;
}();

}  // namespace

// The pointer and selection flags are not copied, and the new control is not yet in the shared
// list; OnEnable sees to both the list and the selection.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerEnterHandler(other),
      IPointerExitHandler(other),
      ISelectHandler(other),
      IDeselectHandler(other),
      targetGraphic(other.targetGraphic),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_) {}

void Selectable::SetInteractable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    // A control that is switched off gives up the selection, so the event system does not keep a
    // disabled control as its selected object.
    if (!interactable_ && EventSystem::current() != nullptr &&
        EventSystem::current()->currentSelectedGameObject() == gameObject())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    if (isActiveAndEnabled()) EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTransition(Transition value) {
    if (value == transition_) return;
    // Must run while the old transition is still set, because DoStateTransition acts only on
    // ColorTint. Going from ColorTint to None while pressed thus puts back the normal tint first;
    // after the switch nothing would remove the pressed one.
    if (isActiveAndEnabled()) DoStateTransition(SelectionState::Normal, true);
    transition_ = value;
    if (isActiveAndEnabled()) DoStateTransition(currentSelectionState(), true);
}

void Selectable::SetColors(const ColorBlock& value) {
    colors_ = value;
    // The multiplier is held to 1..5 and the fade time to zero or more, so a multiplier of 0
    // becomes 1. The result is shown at once, without a fade.
    colors_.colorMultiplier = std::clamp(colors_.colorMultiplier, 1.0f, 5.0f);
    colors_.fadeDuration = std::max(0.0f, colors_.fadeDuration);
    if (isActiveAndEnabled()) DoStateTransition(currentSelectionState(), true);
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic.Get());
}

// The control's own flag is tested first, so the canvas groups are asked only when it is on.
bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject());
}

// The order of the tests is the ranking. A selected control under the pointer reads Selected, not
// Highlighted, and one held down stays Pressed even after the pointer has left it. IsInteractable
// is virtual, so an override also decides when Disabled applies.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // Does nothing while the event system is already changing the selection, which keeps a
    // selection handler from starting a second change inside the first.
    if (es == nullptr || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

const std::vector<Selectable*>& Selectable::allSelectables() {
    return All();
}

// Only ColorTint has an effect here; the other transition types return without touching the
// graphic. A subclass can override this to show states its own way.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!isActiveAndEnabled() || transition_ != Transition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (g == nullptr) return;
    Color tint;
    switch (state) {
        case SelectionState::Normal:
            tint = colors_.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            break;
    }
    // The multiplier scales the chosen tint, and an instant change is simply a fade of zero
    // length.
    g->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), false);
}

// Selects the control if it accepts input, then marks it pressed. Pressed outranks Selected, so
// the press is what shows until the button is released.
void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) {
        EventSystem* es = eventData.eventSystem();
        if (es != nullptr && !es->alreadySelecting()) es->SetSelectedGameObject(gameObject(), &eventData);
    }
    // Set even when the control is not interactable. The state stays Disabled then, but if
    // interaction is allowed while the button is still held, the control reads Pressed.
    pointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // With the press gone the lower ranks count again: a control selected by the press now shows
    // Selected.
    pointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnEnable() {
    auto& list = All();
    // The search keeps a control from being listed twice if this runs again without an OnDisable
    // in between.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    EventSystem* es = EventSystem::current();
    // OnDisable cleared this flag, so it is read afresh from the event system; the object may have
    // been selected in the meantime.
    hasSelection_ = es != nullptr && es->currentSelectedGameObject() == gameObject();
    groupsAllowInteraction_ = CanvasGroup::GroupsAllowInteraction(gameObject());
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    std::erase(All(), this);
    // Exit, release and deselect events may not arrive while disabled, so the flags are cleared
    // here and cannot leave the control stuck in an old state.
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
    // Back to the resting look, as the transition would show it.
    if (transition_ == Transition::ColorTint) {
        // Calls the graphic directly because DoStateTransition does nothing for a control that is
        // not active and enabled.
        if (Graphic* g = targetGraphic.Get()) g->CrossFadeColor(Color::white(), 0.0f, true, true);
    }
}

// The stored answer serves only to detect a change; IsInteractable asks the groups again each
// time. A group change that leaves the answer the same starts no fade.
void Selectable::OnCanvasGroupChanged() {
    const bool allowed = CanvasGroup::GroupsAllowInteraction(gameObject());
    if (allowed == groupsAllowInteraction_) return;
    groupsAllowInteraction_ = allowed;
    EvaluateAndTransitionToSelectionState();
}

// Animation can write values without going through the setters, so the state is worked out again
// here.
void Selectable::OnDidApplyAnimationProperties() {
    EvaluateAndTransitionToSelectionState();
}

}  // namespace engine::ui
