#pragma once

#include <string>

#include "ui/framework/UISlideIn.h"

namespace engine::ui {
class Text;
}

/// A slide-in banner with one text.
class UISlideInErrorMessage : public UISlideIn {
public:
    /// The banner's text.
    engine::ui::Text* messageLabel = nullptr;

    /// Shows the banner with the text and slides it in.
    void SetupErrorMessage(const std::string& message);
};
