/*
 * Turns a layout control's chosen pointer event into one call on the screen controller, picked by
 * screenChangeType and given ScreenNameToOpen where the call takes a name. The registration at the
 * end also makes the two plain button types of the base header available to layouts.
 */
#include "ui/framework/UIButtonChangeScreen.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/Game.h"
#include "ui/framework/UIScreenController.h"

void UIButtonChangeScreen::Send() {
    // This runs ahead of the checks below, so the flag is set even when useSend is false.
    if (ScreenNameToOpen == "PauseUI") {
        // The pause button may exist in a layout shown without a run controller.
        if (Game* game = Game::Instance()) game->wasButtonClicked = true;
    }
    // The control itself has to be enabled and its object active along with its parents.
    if (!useSend || !enabled() || !gameObject()->activeInHierarchy()) return;
    if (ScreenNameToOpen.empty() && (screenChangeType == ScreenChangeType::PushScreen ||
                                     screenChangeType == ScreenChangeType::SwitchScreen ||
                                     screenChangeType == ScreenChangeType::QueuePopup)) {
        engine::Debug::LogError(gameObject()->name() + " tried to send an empty Change Screen message");
    }
    UIScreenController* controller = UIScreenController::Instance();
    // Without a screen controller nothing is opened or closed.
    if (controller == nullptr) return;
    switch (screenChangeType) {
        case ScreenChangeType::PushScreen:
            controller->PushScreen(ScreenNameToOpen);
            break;
        case ScreenChangeType::SwitchScreen:
            controller->SwitchScreen(ScreenNameToOpen);
            break;
        case ScreenChangeType::GoToMainMenuFromGame:
            controller->GoToMainMenuFromGame();
            break;
        case ScreenChangeType::QueuePopup:
            controller->QueuePopup(ScreenNameToOpen);
            break;
        case ScreenChangeType::ClosePopup:
            controller->ClosePopup(ScreenNameToOpen);
            break;
        case ScreenChangeType::PushPopup:
            controller->PushPopup(ScreenNameToOpen);
            break;
        // None lets a control receive its event without changing the screen.
        case ScreenChangeType::None:
            break;
    }
}

namespace {

// The quoted names are the keys that layout data uses, so renaming one cuts off the layouts that
// hold it. The trigger field is inherited, which is why all three types register it through
// UIBasicButton.
const bool registered = [] {
    engine::ComponentRegistry::Register<UIBasicButton>("UIBasicButton")
        .RequireTransform("RectTransform")
        .Field("trigger", &UIBasicButton::trigger);
    engine::ComponentRegistry::Register<UIButtonSender>("UIButtonSender")
        .RequireTransform("RectTransform")
        .Field("trigger", &UIBasicButton::trigger);
    engine::ComponentRegistry::Register<UIButtonChangeScreen>("UIButtonChangeScreen")
        .RequireTransform("RectTransform")
        .Field("trigger", &UIBasicButton::trigger)
        .Field("functionName", &UIButtonChangeScreen::functionName)
        .Field("screenChangeType", &UIButtonChangeScreen::screenChangeType)
        .Field("ScreenNameToOpen", &UIButtonChangeScreen::ScreenNameToOpen)
        .Field("target", &UIButtonChangeScreen::target)
        .Field("useSend", &UIButtonChangeScreen::useSend);
    return true;
}();

}  // namespace
