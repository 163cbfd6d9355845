#pragma once

#include "engine/core/Routine.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

class UIButtonChangeScreen;

/// The pause screen "PauseUI": it pauses the run, sends resume back to the in-run screen (whose
/// countdown unpauses), and leaves an endless run only after the quit confirmation `Leaving`.
class PauseScreen : public UIBaseScreen {
public:
    /// The resume button.
    UIButtonChangeScreen* resumeBtnHelper = nullptr;
    /// The quit confirmation panel.
    engine::GameObject* Leaving = nullptr;
    /// The buttons wired to OnMenuClick, LeavingOK and LeavingClose.
    engine::ui::Button* menuButton = nullptr;
    engine::ui::Button* leavingOkButton = nullptr;
    engine::ui::Button* leavingCloseButton = nullptr;

    void Init() override;
    void OnEnable() override;
    void SetMainCamera() override;
    void Show() override;

    /// Endless: asks to quit; race: leaves for the main menu at once.
    void OnMenuClick();
    /// Hides the quit confirmation.
    void LeavingClose();
    /// Ends the endless run from pause and opens its game-over screen.
    void LeavingOK();

private:
    engine::Routine DelayGameOverScreen();
};
