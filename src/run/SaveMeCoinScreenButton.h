#pragma once

#include "engine/core/Behaviour.h"

class SaveMePopup;

/// The save-me offer's button to the quick coin shop.
class SaveMeCoinScreenButton : public engine::Behaviour {
public:
    SaveMePopup* saveMePopup = nullptr;

    /// Closes the offer and queues the quick coin shop with the offer behind it.
    void OnClick();
};
