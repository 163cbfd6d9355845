#pragma once

#include "engine/math/Vector2.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class YearList;

/// The popup "BirthPopup": the player turns a wheel of years and confirms the year of birth, which the
/// profile keeps; it then leads to the main menu. Confirming is grey while the wheel shows the blank.
class BirthPopup : public UIBaseScreen {
public:
    engine::ui::Button* confirmBtn = nullptr;
    engine::ui::Image* confirmSpr = nullptr;
    engine::ui::Text* confirmLbl = nullptr;
    engine::ui::Button* up = nullptr;
    engine::ui::Button* down = nullptr;
    YearList* list = nullptr;
    bool isPress = false;

    void Init() override;
    void SetMainCamera() override;

    void OnUpClick();
    void OnDownClick();
    /// Keeps the year in the centre (not the blank) and opens the main menu.
    void OnConfirmClick();
    void Press(bool pressed);
    void Drag(const engine::Vector2& delta);
    void Scroll(float delta);

private:
    void RefreshConfirm();
};
