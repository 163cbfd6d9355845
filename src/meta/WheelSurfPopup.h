#pragma once

#include "meta/ScreenUI.h"
#include "ui/framework/UIBaseScreen.h"

/// The lottery wheel "LotteryPopup". So far the mode of its next showing, which the game-over screen
/// sets before it opens the popup; the wheel itself comes with the lottery.
class WheelSurfPopup : public UIBaseScreen {
public:
    /// The popup's screen name.
    static constexpr const char* kName = "LotteryPopup";
    /// Where the next showing was opened from.
    static inline ScreenUI screenUI = ScreenUI::FrontUI;

    /// Hiding puts the mode back to the front menu's.
    void Hide() override;
};
