#include "ui/screens/HiddenSecretButton.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/framework/UIScreenController.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<HiddenSecretButton>("HiddenSecretButton")
        .RequireTransform("RectTransform")
        .Field("functionName", &HiddenSecretButton::functionName);
    return true;
}();

}  // namespace

void HiddenSecretButton::Awake() {
    // The cheat panel edits balances and progress: a player build offers no way to it.
    if (!available) gameObject()->SetActive(false);
}

void HiddenSecretButton::OnClick() {
    if (!available) return;
    if (tabs == 2) {
        if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup(functionName);
        tabs = 0;
        return;
    }
    ++tabs;
}
