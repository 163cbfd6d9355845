#include "run/SaveMeCancelButton.h"

#include "run/SaveMePopup.h"

void SaveMeCancelButton::OnPointerClick() {
    if (saveMePopup == nullptr || saveMePopup->timeLeft >= 4.5f) return;
    CloseSaveMe();
}

void SaveMeCancelButton::CloseSaveMe() {
    if (saveMePopup == nullptr) return;
    saveMePopup->Decline();
}
