#pragma once

#include <string>

#include "ui/framework/UISlideIn.h"

namespace engine::ui {
class Text;
}

/// A slide-in banner with one text.
class UISlideInUnlock : public UISlideIn {
public:
    /// The banner's text.
    engine::ui::Text* UnlockName = nullptr;

    /// Shows the banner with the text and slides it in.
    void SetupSlideInUnlock(const std::string& message);
};
