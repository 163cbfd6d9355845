/*
 * Turns a press of a menu button into a run start. Send picks one of the static start operations
 * by messageType, and other code can call those directly without a button. The endless starts
 * reset the save-me state and start the run themselves, while the race start only opens the search
 * screen, which begins the race after its countdown.
 */
#include "run/StartGameButton.h"

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistration.h"
#include "run/BaseGameManager.h"
#include "run/Game.h"
#include "run/GlobalInit.h"
#include "run/SaveMeManager.h"
#include "shop/TrialManager.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/waypoints/TopMenuAnimations.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<StartGameButton>("StartGameButton")
        .Field("trigger", &StartGameButton::trigger)
        .Field("messageType", &StartGameButton::messageType);
    return true;
}();

// Without a screen controller this only logs, so the caller carries on and an endless run still
// starts.
void Push(const char* screen) {
    if (UIScreenController* ui = UIScreenController::Instance())
        ui->PushScreen(screen);
    else
        Debug::LogWarning(std::string("no screen controller to show ") + screen);
}

}  // namespace

void StartGameButton::Send() {
    switch (messageType) {
        case GameMessage::StartNewRun_Endless:
            StartGame_Endless();
            break;
        case GameMessage::StartNewRun_Race:
            StartGame_Race();
            break;
        case GameMessage::StartNewRunFromGameOver_Endless:
            StartGameFromGameOver_Endless();
            break;
        case GameMessage::_notSet:
        case GameMessage::RestartFromPause:
            break;
    }
}

void StartGameButton::StartGame_Endless() {
    UIScreenController::isGetBtnPressed = true;
    Game* game = Game::Instance();
    // With no Game there is nothing to start, so the save-me state stays untouched too.
    if (game == nullptr) {
        Push("EndlessGameoverUI");
        return;
    }
    Push("IngameUI");
    SaveMeManager::ResetSaveMeForNewRun();
    game->StartNewRun(true);
}

void StartGameButton::StartGame_Race() {
    // Checked before anything else, so that an offline press changes no state and only shows the
    // popup.
    if (!GlobalInit::CheckNetwork()) {
        if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup("NoNetworkPopup");
        return;
    }
    UIScreenController::isGetBtnPressed = true;
    Game* game = Game::Instance();
    if (game == nullptr) {
        Push("EndlessGameoverUI");
        return;
    }
    Push("SearchingUI");
    if (game->gameManager != nullptr && game->gameManager->topMenu != nullptr)
        game->gameManager->topMenu->StopPlayIdleRummagesAnimation();
}

void StartGameButton::StartGameFromGameOver_Endless() {
    Game* game = Game::Instance();
    // Unlike the other two starts, this one does nothing at all without a Game and shows no
    // screen.
    if (game == nullptr) return;
    if (TrialManager* trials = TrialManager::Instance()) trials->preUseTryRole = false;
    // comes with TrialPopup: the character-trial offer in place of the run (CheckOnMainScreen);
    // until then the button always starts the run.
    SaveMeManager::ResetSaveMeForNewRun();
    // The run starts before its screen is pushed here, the reverse of StartGame_Endless.
    game->StartNewRun(true);
    Push("IngameUI");
}
