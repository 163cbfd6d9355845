/*
 * Passes a cancel click on to the popup's Decline, unless the popup's clock has just started.
 */
#include "run/SaveMeCancelButton.h"

#include "engine/scene/ComponentRegistration.h"
#include "run/SaveMePopup.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<SaveMeCancelButton>("SaveMeCancelButton")
        .RequireTransform("RectTransform")
        .Field("saveMePopup", &SaveMeCancelButton::saveMePopup);
    return true;
}();
}  // namespace

void SaveMeCancelButton::OnPointerClick() {
    // On the five-second clock a click at 4.6 seconds left is dropped and one at 4.4 goes through.
    if (saveMePopup == nullptr || saveMePopup->timeLeft >= kIgnoredFrom) return;
    CloseSaveMe();
}

void SaveMeCancelButton::CloseSaveMe() {
    if (saveMePopup == nullptr) return;
    saveMePopup->Decline();
}
