#pragma once

#include <string>

#include "ui/framework/UIBaseScreen.h"

/// The bottom bar "BottomPanel" of the menu screens; its tabs live in the scene part `BottomManager`.
class BottomPanel : public UIBaseScreen {
public:
    /// The screen whose tab was marked last.
    std::string currentItem;

    /// Marks the tab of the named screen ("ChestScreen", "CharacterScreen", "FrontUI",
    /// "DecorateScreen", "HelmScreen"); other names do nothing.
    void OnButtonClick(const std::string& screenName);
    void Init() override;
    engine::Routine AfterShow() override;
};
