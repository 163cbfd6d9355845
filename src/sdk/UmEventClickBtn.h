#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"

/// Sends the analytics event "ui_click_screen_" + `toPanelString` when its control is clicked.
class UmEventClickBtn : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    /// The screen the control leads to; nothing is sent while it is empty.
    std::string toPanelString;

    /// A click from the event system.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
};
