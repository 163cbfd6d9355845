#pragma once

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

/// A control that fires onClick when clicked (or submitted) while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() = default;
    Button(const Button& other);

    /// Fired on each click.
    Event<> onClick;

    /// Fires onClick when active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
};

}  // namespace engine::ui
