/*
 * Registers the loading panel and ends its wait in one of two ways: the routine started on enable
 * runs out, or a tap cuts it short. Both paths meet in GiveUp, which reports the network error and
 * closes the popup around the panel.
 */
#include "sdk/VideoLoadingUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UISliderInController.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<VideoLoadingUi>("VideoLoadingUi")
        .RequireTransform("RectTransform")
        .Field("waitSeconds", &VideoLoadingUi::waitSeconds);
    return true;
}();
}  // namespace

void VideoLoadingUi::OnEnable() {
    wait_ = StartRoutine(Wait());
}

engine::Routine VideoLoadingUi::Wait() {
    co_await engine::WaitForSeconds(waitSeconds);
    GiveUp();
}

void VideoLoadingUi::OnClickPanel() {
    // The pending wait is stopped first; otherwise it would run out later and report the error a
    // second time.
    StopRoutine(wait_);
    GiveUp();
}

void VideoLoadingUi::GiveUp() {
    // Reported before the controller check, so the error is passed on even when there is no screen
    // controller to close the popup.
    if (UISliderInController* slideIns = UISliderInController::Instance()) slideIns->OnNetErrorPickedUp();
    UIScreenController* ui = UIScreenController::Instance();
    if (ui == nullptr) return;
    // The popup this panel stands in, by name: another popup may have come on top of it.
    const UIBaseScreen* popup = gameObject()->GetComponentInParent<UIBaseScreen>();
    if (popup != nullptr && !popup->screenName.empty()) ui->CloseActivePopup(popup->screenName);
}
