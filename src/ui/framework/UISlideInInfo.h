#pragma once

#include <string>

#include "ui/framework/UISlideIn.h"

namespace engine::ui {
class Text;
}

/// A slide-in banner with one text.
class UISlideInInfo : public UISlideIn {
public:
    /// The banner's text.
    engine::ui::Text* info = nullptr;
    /// Reports a banner made without its label.
    void Awake() override;

    /// Shows the banner with the text and slides it in.
    void SetupSlideInInfo(const std::string& message);
};
