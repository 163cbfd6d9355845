/*
 * Lets the player pick a birth year and stores it in the profile. The YearList does the scrolling
 * and reports the centred year, with 0 standing for the blank entry. Buttons, drags and scrolls
 * are passed to it, and after a move RefreshConfirm matches the confirm button to the new centre.
 * Confirming saves the year and opens FrontUI.
 */
#include "ui/screens/birth/BirthPopup.h"

#include "core/profile/GameDataInfo.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/InitAssets.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/birth/YearList.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<BirthPopup>("BirthPopup")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("confirmBtn", &BirthPopup::confirmBtn)
        .Field("confirmSpr", &BirthPopup::confirmSpr)
        .Field("confirmLbl", &BirthPopup::confirmLbl)
        .Field("up", &BirthPopup::up)
        .Field("down", &BirthPopup::down)
        .Field("list", &BirthPopup::list);
    return true;
}();

// Replaces any listener held under the key, so running Init again does not double the actions.
template <class F>
void Hook(engine::ui::Button* button, const void* key, F&& f) {
    if (button == nullptr) return;
    button->onClick.Remove(key);
    button->onClick.Add(key, std::forward<F>(f));
}

}  // namespace

void BirthPopup::Init() {
    // The list is set up before RefreshConfirm, which reads its centre year.
    if (list != nullptr) list->Init();
    Hook(up, this, [this] { OnUpClick(); });
    Hook(down, this, [this] { OnDownClick(); });
    Hook(confirmBtn, this, [this] { OnConfirmClick(); });
    isPress = false;
    RefreshConfirm();
    UIBaseScreen::Init();
}

void BirthPopup::SetMainCamera() {
    SetMainCameraEnable(false);
}

void BirthPopup::OnUpClick() {
    if (list != nullptr) list->Down(false);
    RefreshConfirm();
}

void BirthPopup::OnDownClick() {
    if (list != nullptr) list->Up(false);
    RefreshConfirm();
}

void BirthPopup::OnConfirmClick() {
    // The year is checked here as well, so the blank is not stored even if this is called while
    // the button is disabled.
    if (list == nullptr || list->CenterYear() == 0) return;
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.SetBirthYear(list->CenterYear());
    // Saved at once, so the year is written before the popup gives way to the next screen.
    profile.SaveIfDirty();
    if (UIScreenController* ui = UIScreenController::Instance()) ui->PushScreen("FrontUI");
}

void BirthPopup::Press(bool pressed) {
    isPress = pressed;
    // The list is told of both the press and the release, while isPress keeps the latest state
    // here.
    if (list != nullptr) list->Press(pressed);
}

void BirthPopup::Drag(const engine::Vector2& delta) {
    // The list's return value decides whether the confirm button needs a refresh, which avoids
    // resetting it on each drag event.
    if (list != nullptr && list->Drag(delta)) RefreshConfirm();
}

void BirthPopup::Scroll(float delta) {
    if (list != nullptr && list->Scroll(delta)) RefreshConfirm();
}

void BirthPopup::RefreshConfirm() {
    // A missing list counts as not ready, so confirming stays disabled.
    const bool ready = list != nullptr && list->CenterYear() != 0;
    if (confirmBtn != nullptr) confirmBtn->SetInteractable(ready);
    InitAssets* assets = InitAssets::Instance();
    if (confirmSpr != nullptr && assets != nullptr)
        confirmSpr->SetMaterial(ready ? assets->uguiDefault : assets->GetUguiGrayMaterial());
}
