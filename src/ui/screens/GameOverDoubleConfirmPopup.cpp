/*
 * Asks the player to confirm the double-coins video and stores the reminder choice in the profile.
 * Confirming passes two checks, network and then a ready video, before the loading popup takes
 * over; each failure gives its own message and ends there.
 */
#include "ui/screens/GameOverDoubleConfirmPopup.h"

#include "core/profile/GameDataInfo.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "run/GlobalInit.h"
#include "sdk/VellSdk.h"
#include "sdk/VideoLoadingPopup.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"
#include "ui/screens/GameOverScreen.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<GameOverDoubleConfirmPopup>("GameOverDoubleConfirmPopup")
        .RequireTransform("RectTransform")
        .Field("confirmGo", &GameOverDoubleConfirmPopup::confirmGo)
        .Field("toggle", &GameOverDoubleConfirmPopup::toggle);
    return true;
}();

}  // namespace

void GameOverDoubleConfirmPopup::Init() {
    UIBaseScreen::Init();
    // A repeated Init would otherwise add the handlers again and run each of them twice per tap.
    if (connected_) return;
    connected_ = true;
    if (confirmGo != nullptr) confirmGo->onClick.Add(this, &GameOverDoubleConfirmPopup::OnDoubleClick);
    if (toggle != nullptr)
        toggle->onValueChanged.Add(static_cast<const void*>(this), [this](bool) { OnToggleChange(); });
}

void GameOverDoubleConfirmPopup::Show() {
    UIBaseScreen::Show();
    GameDataInfo& profile = GameDataInfo::Instance();
    if (profile.firstGameOverNoRemind()) {
        profile.SetFirstGameOverNoRemind(false);
        profile.SetGameOverDoubleConfirmNoRemind(true);
    }
    // Set without notification, so that filling in the stored value doesn't run OnToggleChange and
    // write it straight back.
    if (toggle != nullptr) toggle->SetIsOnWithoutNotify(profile.gameOverDoubleConfirmNoRemind());
}

void GameOverDoubleConfirmPopup::OnDoubleClick() {
    UIScreenController* ui = UIScreenController::Instance();
    if (!GlobalInit::CheckNetwork()) {
        if (ui != nullptr) ui->PushPopup("NoNetworkPopup");
        return;
    }
    if (!VellSdk::Instance().HasRewardAd(GameDataInfo::videoTag)) {
        if (UISliderInController* slideIns = UISliderInController::Instance()) slideIns->OnNetErrorPickedUp();
        return;
    }
    // The request is handed over in static members, so both are set before the popup is pushed.
    VideoLoadingPopup::adType = VellSdk::ADTYPE_VIDEO;
    VideoLoadingPopup::rewardId = GameOverScreen::kDoubleRewardId;
    if (ui != nullptr) ui->PushPopup(VideoLoadingPopup::kName);
}

void GameOverDoubleConfirmPopup::OnToggleChange() {
    // Reads the toggle itself; the value passed to the listener is dropped in Init.
    if (toggle != nullptr) GameDataInfo::Instance().SetGameOverDoubleConfirmNoRemind(toggle->isOn());
}
