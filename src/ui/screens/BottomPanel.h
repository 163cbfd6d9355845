#pragma once

#include <string>

#include "ui/framework/UIBaseScreen.h"

/// The bottom bar of the menu screens. So far it remembers which screen's button is marked; the
/// buttons themselves come with the main-menu frame.
class BottomPanel : public UIBaseScreen {
public:
    /// The screen whose bottom button is marked.
    std::string currentItem;
    /// Marks the bottom button of the named screen.
    void OnButtonClick(const std::string& item) { currentItem = item; }
};
