#pragma once

#include "engine/core/Behaviour.h"

class SaveMePopup;

/// The save-me offer's cancel control.
class SaveMeCancelButton : public engine::Behaviour {
public:
    SaveMePopup* saveMePopup = nullptr;

    /// A click on the control; ignored during the clock's first half second.
    void OnPointerClick();
    /// Declines the offer (or turns it to its other face once).
    void CloseSaveMe();
};
