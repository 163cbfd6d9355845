#pragma once

#include "ui/framework/UIBaseScreen.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

/// A confirmation for the double-coins video with a "do not remind me" toggle. No screen opens it in
/// this game; a template may.
class GameOverDoubleConfirmPopup : public UIBaseScreen {
public:
    engine::ui::Button* confirmGo = nullptr;
    engine::ui::Toggle* toggle = nullptr;

    void Init() override;
    /// The first showing turns the reminder toggle on.
    void Show() override;
    /// The confirm button: the double-coins video, as the older offers part asks for it.
    void OnDoubleClick();
    void OnToggleChange();

private:
    bool connected_ = false;
};
