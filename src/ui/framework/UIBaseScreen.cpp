/*
 * Carries a screen from set-up to hiding: Init looks up the components, Show and Hide switch the
 * object, and TryHide lets an exit animation come first. Init has to run before the others, since
 * they work through the pointers it fills in.
 */
#include "ui/framework/UIBaseScreen.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIScreen.h"
#include "ui/framework/IUIAnim.h"
#include "ui/framework/UIScreenController.h"

void UIBaseScreen::GainFocus() {
    Collider(true);
}

void UIBaseScreen::TryHide() {
    Collider(false);
    // When Exit returns true, hiding is left to the callback that Show handed to Enter.
    if (animatorCtrl == nullptr || !animatorCtrl->Exit()) Hide();
}

void UIBaseScreen::Hide() {
    gameObject()->SetActive(false);
    _isActive = false;
    if (Closed) {
        // Cleared before the call: the callback may set the next step.
        std::function<void()> closed = std::move(Closed);
        // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
        Closed = nullptr;
        closed();
    }
    if (destroyWhenHide) engine::Object::Destroy(gameObject(), 0.1f);
}

void UIBaseScreen::Init() {
    canvasGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    animatorCtrl = gameObject()->GetComponent<IUIAnim>();
    collidersActivate = canvasGroup == nullptr || canvasGroup->blocksRaycasts();
    for (engine::GameObject* element : dynamicallyLoadedElements)
        if (element != nullptr) engine::Object::Instantiate(element, transform());
    _hasSetCollidersFalse = false;
}

void UIBaseScreen::LooseFocus() {
    Collider(false);
}

void UIBaseScreen::Show() {
    Collider(true);
    gameObject()->SetActive(true);
    _isActive = true;
    if (animatorCtrl != nullptr) animatorCtrl->Enter(nullptr, [this] { Hide(); });
    SetMainCamera();
    // SetActive(true) is not enough under an inactive parent, hence the check before a routine is
    // started.
    if (isActiveAndEnabled()) StartRoutine(AfterShow());
}

engine::Routine UIBaseScreen::AfterShow() {
    co_await engine::NextFrame();
}

// Only the first take saves the group's state; a second one would save the false written by the
// first. If the group blocks raycasts, LooseFocus saves true, a following TryHide changes nothing,
// and GainFocus restores true.
void UIBaseScreen::Collider(bool active) {
    if (active) {
        if (canvasGroup != nullptr) canvasGroup->SetBlocksRaycasts(collidersActivate);
        _hasSetCollidersFalse = false;
    } else if (!_hasSetCollidersFalse) {
        if (canvasGroup != nullptr) {
            collidersActivate = canvasGroup->blocksRaycasts();
            canvasGroup->SetBlocksRaycasts(false);
        }
        _hasSetCollidersFalse = true;
    }
}

void UIBaseScreen::SetMainCameraEnable(bool enable) {
    if (engine::Camera* main = engine::Camera::main()) {
        main->SetEnabled(enable);
        return;
    }
    if (!UIScreenController::isInstanced()) return;
    if (engine::Camera* camera = UIScreenController::mainCamera.Get()) camera->SetEnabled(enable);
}

// The limit is 9 / 16 and the comparison is strict: 1080 by 1920 gives 0.5625 and false, 1200 by
// 1920 gives 0.625 and true.
bool UIBaseScreen::IsOutOfProportion() {
    return static_cast<float>(engine::ui::UIScreen::width()) /
               static_cast<float>(engine::ui::UIScreen::height()) >
           0.5625f;
}

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<UIBaseScreen>("UIBaseScreen")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide)
        .Field("dynamicallyLoadedElements", &UIBaseScreen::dynamicallyLoadedElements);
    engine::ComponentRegistry::Register<UIBackgroundScreen>("UIBackgroundScreen")
        .RequireTransform("RectTransform")
        .Field("destroyWhenHide", &UIBaseScreen::destroyWhenHide);
    return true;
}();

}  // namespace
