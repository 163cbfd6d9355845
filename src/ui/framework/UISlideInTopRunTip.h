#pragma once

#include <string>

#include "ui/framework/UISlideIn.h"

namespace engine::ui {
class Text;
}

/// A slide-in banner with one text.
class UISlideInTopRunTip : public UISlideIn {
public:
    /// The banner's text.
    engine::ui::Text* tipLabel = nullptr;

    /// Shows the banner with the text and slides it in.
    void SetupSlideTopRunTip(const std::string& message);
};
