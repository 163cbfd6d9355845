/*
 * Opens the privacy policy popup when the object is clicked; without a screen controller the click
 * does nothing.
 */
#include "ui/screens/PrivacyPolicyButton.h"

#include "engine/scene/ComponentRegistration.h"
#include "ui/framework/UIScreenController.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<PrivacyPolicyButton>("PrivacyPolicyButton")
        .RequireTransform("RectTransform");
    return true;
}();

}  // namespace

void PrivacyPolicyButton::OnClick() {
    if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup("PrivacyPolicyPopup");
}
