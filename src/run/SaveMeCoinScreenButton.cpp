/*
 * Leaves the offer for the coin shop: the offer closes first, then the shop is queued ahead of it.
 */
#include "run/SaveMeCoinScreenButton.h"

#include "run/SaveMePopup.h"
#include "ui/framework/UIScreenController.h"

void SaveMeCoinScreenButton::OnClick() {
    if (saveMePopup != nullptr) saveMePopup->Close();
    if (UIScreenController* ui = UIScreenController::Instance()) {
        ui->QueuePopup("CoinsUI_quick");
        ui->QueuePopup("SaveMePopup");
    }
}
