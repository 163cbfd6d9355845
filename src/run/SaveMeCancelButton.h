#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"

class SaveMePopup;

/// The save-me offer's cancel control.
class SaveMeCancelButton : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    /// A click is ignored while the popup's clock shows this many seconds or more.
    static constexpr float kIgnoredFrom = 4.5f;

    SaveMePopup* saveMePopup = nullptr;

    /// A click on the control; ignored during the clock's first half second.
    void OnPointerClick();
    /// A click from the event system.
    void OnPointerClick(engine::ui::PointerEventData&) override { OnPointerClick(); }
    /// Declines the offer (or turns it to its other face once).
    void CloseSaveMe();
};
