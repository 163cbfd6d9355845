/*
 * Answers a tap in a guide popup. An Ok button first runs the action for its popup kind, which may
 * queue a popup, open a screen or grant a reward; then the current popup is closed. Cancel goes
 * straight to closing.
 */
#include "ui/screens/TutorialButton.h"

#include "core/profile/GameDataInfo.h"
#include "core/profile/PropType.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "ui/framework/UIScreenController.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<TutorialButton>("TutorialButton")
        .Field("buttonAction", &TutorialButton::buttonAction)
        .Field("tutorialType", &TutorialButton::tutorialType);
    return true;
}();

}  // namespace

void TutorialButton::OnClick() {
    UIScreenController* ui = UIScreenController::Instance();
    if (buttonAction == ButtonAction::Ok) {
        switch (tutorialType) {
            case TutorialPopupType::Tasks1:
            case TutorialPopupType::Tasks2:
            case TutorialPopupType::ChangeLogEndGame:
                // Without a screen controller nothing can be opened, so the navigation in these
                // cases is skipped.
                if (ui != nullptr) ui->QueuePopup("Task_popup");
                break;
            case TutorialPopupType::Facebook:
            case TutorialPopupType::CollectFromFriends:
                if (ui != nullptr) ui->PushScreen("FriendsUI");
                break;
            case TutorialPopupType::Helmets:
                if (ui != nullptr) ui->QueuePopup("HelmetPopup");
                // The three helmets are granted on each Ok tap, even when there is no screen
                // controller to show the popup.
                GameDataInfo::Instance().IncreaseUpgradeAmount(PropType::helmet, 3);
                break;
            // This kind needs no action, but its own case keeps it out of the error below.
            case TutorialPopupType::ChangeLog:
                break;
            default:
                // Reached by _notSet, the field's default. The object's name in the message helps
                // to find the button that was not configured; the popup still closes.
                engine::Debug::LogError("tutorialType was not defined in " + gameObject()->name());
                break;
        }
    }
    if (ui != nullptr) ui->ClosePopup("");
}
