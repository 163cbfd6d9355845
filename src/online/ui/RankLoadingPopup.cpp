/*
 * Shows a loading popup whose tip disappears on a timer while the popup itself stays until it is
 * closed. Init finds the tip's tween, Show starts the tween and the timer together, and Hide ends
 * both before the base Hide. Background and key presses share CloseCurrent, which goes through the
 * screen controller.
 */
#include "online/ui/RankLoadingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIScreenController.h"
#include "ui/widgets/TweenAlpha.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<RankLoadingPopup>("RankLoadingPopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("tip", &RankLoadingPopup::tip)
        .Field("background", &RankLoadingPopup::background);
    return true;
}();

void CloseCurrent() {
    if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopup("");
}

}  // namespace

void RankLoadingPopup::Init() {
    UIBaseScreen::Init();
    if (background != nullptr) {
        // Init can run again; removing first leaves a single handler.
        background->onClick.Remove(this);
        background->onClick.Add(this, [] { CloseCurrent(); });
    }
    if (tip != nullptr) tween_ = tip->GetComponent<TweenAlpha>();
    // Keeps the tween from running before Show starts it.
    if (tween_ != nullptr) tween_->SetEnabled(false);
}

void RankLoadingPopup::Show() {
    UIBaseScreen::Show();
    if (tip != nullptr) tip->SetActive(true);
    if (tween_ != nullptr) {
        tween_->ResetToBeginning();
        tween_->PlayForward();
    }
    // A timer left from an earlier Show would take the new tip away too early.
    StopRoutine(tipRoutine_);
    tipRoutine_ = StartRoutine(HideTip());
}

engine::Routine RankLoadingPopup::HideTip() {
    // A delay of 0.5 gives 4.5 seconds, so the delay does not shorten the tip's visible time;
    // without a tween it is 4. The wait is in real time, so the game's time scale does not affect
    // it.
    const float wait = (tween_ != nullptr ? tween_->delay : 0.0f) + 4.0f;
    co_await engine::WaitForSecondsRealtime(wait);
    if (tween_ != nullptr) tween_->Stop();
    if (tip != nullptr) tip->SetActive(false);
}

void RankLoadingPopup::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
        engine::Input::GetKeyDown(engine::KeyCode::Home))
        CloseCurrent();
}

void RankLoadingPopup::Hide() {
    StopRoutine(tipRoutine_);
    if (tween_ != nullptr) tween_->Stop();
    if (tip != nullptr) tip->SetActive(false);
    UIBaseScreen::Hide();
}
