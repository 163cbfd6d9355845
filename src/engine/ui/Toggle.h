#pragma once

#include "engine/core/Event.h"
#include "engine/lang/EnumTable.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

/// A control that is on or off; a click flips it. Its graphic (the check mark) fades in when on. In a
/// toggle group, switching one on switches the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// How the graphic shows the change.
    enum class ToggleTransition { None = 0, Fade = 1 };

    Toggle() = default;
    Toggle(const Toggle& other);

    /// The graphic shown while on.
    Ref<Graphic> graphic;
    /// The group the toggle belongs to, or null.
    Ref<ToggleGroup> group;
    /// How the graphic shows the change.
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    /// Fired with the new state each time it changes (not by SetIsOnWithoutNotify).
    Event<bool> onValueChanged;

    /// Whether the toggle is on.
    bool isOn() const { return isOn_; }
    /// Sets the state; fires onValueChanged when it changed. In a group that allows no switch-off the
    /// last toggle on stays on.
    void SetIsOn(bool value);
    /// Sets the state without firing onValueChanged.
    void SetIsOnWithoutNotify(bool value);
    /// Moves the toggle to another group (null for none).
    void SetGroup(ToggleGroup* value);
    /// Every enabled toggle on an active object.
    static const std::vector<Toggle*>& allToggles();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool send);
    void PlayEffect(bool instant);
    void InternalToggle();

    bool isOn_ = false;
};

}  // namespace engine::ui

/// Names of the toggle transitions.
template <>
struct engine::EnumTable<engine::ui::Toggle::ToggleTransition> {
    static constexpr std::pair<engine::ui::Toggle::ToggleTransition, const char*> entries[] = {
        {engine::ui::Toggle::ToggleTransition::None, "None"},
        {engine::ui::Toggle::ToggleTransition::Fade, "Fade"}};
};
