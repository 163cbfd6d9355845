#pragma once

#include <string>

#include "ui/framework/UISlideIn.h"

namespace engine::ui {
class Text;
}

/// A slide-in banner with one text.
class UISlideInTaskHelper : public UISlideIn {
public:
    /// The banner's text.
    engine::ui::Text* line1 = nullptr;

    /// Shows the banner with the text and slides it in.
    void SetupSlideInTask(const std::string& message);
};
