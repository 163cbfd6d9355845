#pragma once

#include <vector>

#include "engine/lang/EnumTable.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class Graphic;
class Image;

/// The base of the controls: an interactable flag (also switched off by canvas groups), the state the
/// pointer and the selection give it (normal, highlighted, pressed, selected, disabled), and a
/// transition that shows the state on the target graphic (a colour tint).
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    /// How the state is shown.
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    /// The state of the control.
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable() = default;
    Selectable(const Selectable& other);

    /// The graphic the transition tints.
    Ref<Graphic> targetGraphic;

    /// The control's own interactable flag.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    /// How the state is shown.
    Transition transition() const { return transition_; }
    void SetTransition(Transition value);
    /// The tints of the colour-tint transition.
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& value);
    /// The target graphic as an image, or null.
    Image* image() const;

    /// Whether the control accepts input: its flag and every canvas group above it.
    virtual bool IsInteractable() const;
    /// The current state.
    SelectionState currentSelectionState() const;
    /// Makes the control the selected object of the current event system.
    virtual void Select();
    /// Whether a pointer is over the control.
    bool isPointerInside() const { return pointerInside_; }
    /// Whether a pointer is down on the control.
    bool isPointerDown() const { return pointerDown_; }
    /// Whether the control is selected.
    bool hasSelection() const { return hasSelection_; }
    /// Every enabled control on an active object.
    static const std::vector<Selectable*>& allSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    void OnDidApplyAnimationProperties() override;

protected:
    /// Shows `state` (at once when `instant`).
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Shows the current state with a fade.
    void EvaluateAndTransitionToSelectionState();

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    bool groupsAllowInteraction_ = true;
};

}  // namespace engine::ui

/// Names of the transitions.
template <>
struct engine::EnumTable<engine::ui::Selectable::Transition> {
    static constexpr std::pair<engine::ui::Selectable::Transition, const char*> entries[] = {
        {engine::ui::Selectable::Transition::None, "None"},
        {engine::ui::Selectable::Transition::ColorTint, "ColorTint"},
        {engine::ui::Selectable::Transition::SpriteSwap, "SpriteSwap"},
        {engine::ui::Selectable::Transition::Animation, "Animation"}};
};
