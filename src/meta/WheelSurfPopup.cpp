/*
 * The static mode is reset before the base class hides the screen.
 */
#include "meta/WheelSurfPopup.h"

void WheelSurfPopup::Hide() {
    screenUI = ScreenUI::FrontUI;
    UIBaseScreen::Hide();
}
