#pragma once

#include "meta/Reward.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine::ui {
class Button;
}

class UIRewardHelp;

/// "NewUpdatePopup": shows the two rewards the next update brings and sends the player to the store.
class NewUpdatePopup : public UIBaseScreen {
public:
    /// The popup's name.
    static constexpr const char* kName = "NewUpdatePopup";

    /// The views of the two rewards.
    UIRewardHelp* uiReward1 = nullptr;
    UIRewardHelp* uiReward2 = nullptr;
    /// The pair at the profile's index (unset without a readable table).
    Reward rewardInfo1;
    Reward rewardInfo2;
    /// Whether the pair was read.
    bool hasRewards = false;
    /// The update and close buttons.
    engine::ui::Button* updateButton = nullptr;
    engine::ui::Button* closeButton = nullptr;

    /// Takes the pair at the profile's index without moving it, connects the buttons, then the base Init.
    void Init() override;
    /// The base show, then the two reward views.
    void Show() override;
    /// Opens the app's store page.
    void GetApp();
    /// Closes the popup.
    void CloseBtnOnClick();

private:
    bool connected_ = false;
};
