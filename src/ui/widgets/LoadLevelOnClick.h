#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"

/// Loads a scene by name when clicked.
class LoadLevelOnClick : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    std::string levelName;

    /// Loads `levelName` when it is not empty.
    void OnClick();
    void OnPointerClick(engine::ui::PointerEventData& /*eventData*/) override { OnClick(); }
};
