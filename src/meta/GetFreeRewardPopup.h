#pragma once

#include <optional>
#include <vector>

#include "meta/FreeRewardPopupData.h"
#include "ui/framework/UIBaseScreen.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

class UIRewardHelp;

/// The reward popup "GetFreeRewardPopup": shows the one to three rewards of the road's last request;
/// its Get button grants them (unless the caller paid them already), then runs the caller's callback
/// and closes.
class GetFreeRewardPopup : public UIBaseScreen {
public:
    engine::GameObject* RewardBG = nullptr;
    /// The groups for one, two and three rewards, and their cells.
    engine::GameObject* one = nullptr;
    UIRewardHelp* one_uiReward = nullptr;
    engine::GameObject* two = nullptr;
    std::vector<UIRewardHelp*> two_uiReward;
    engine::GameObject* three = nullptr;
    std::vector<UIRewardHelp*> three_uiReward;
    engine::GameObject* closeBtn = nullptr;
    /// The Get and close buttons.
    engine::ui::Button* getButton = nullptr;
    engine::ui::Button* closeButton = nullptr;
    /// Between Show and Hide.
    bool isRewardShowing = false;
    /// The request on show.
    std::optional<FreeRewardPopupData> popupData;

    /// Connects the buttons.
    void Init() override;
    /// Takes the road's request and fills the cells.
    void Show() override;
    void Hide() override;
    /// Grants (unless already paid), runs the callback, closes.
    void GetBtnOnClick();
    /// Closes without granting.
    void CloseBtnOnClick();

private:
    static void Switch(engine::GameObject* group, bool on);
    bool connected_ = false;
};
