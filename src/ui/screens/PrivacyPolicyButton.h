#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"

/// Opens the privacy policy popup.
class PrivacyPolicyButton : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    /// Pushes the popup "PrivacyPolicyPopup".
    void OnClick();
    void OnPointerClick(engine::ui::PointerEventData&) override { OnClick(); }
};
