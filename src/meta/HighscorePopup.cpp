/*
 * Shows the celebration queued for a new best score. Show runs the base screen and then the setup,
 * which moves the pending reward from the static slot in CelebrationRewardManager into the popup;
 * Hide drops it again.
 */
#include "meta/HighscorePopup.h"

#include "engine/scene/ComponentRegistration.h"
#include "meta/CelebrationReward.h"
#include "meta/CelebrationRewardManager.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/NewHighScoreHandler.h"

namespace {

const bool registered = [] {
    engine::ComponentRegistry::Register<HighscorePopup>("HighscorePopup")
        .RequireTransform("RectTransform")
        .Field("highScoreHandler", &HighscorePopup::highScoreHandler);
    return true;
}();

}  // namespace

void HighscorePopup::Show() {
    UIBaseScreen::Show();
    SetupCelebrationScreen();
}

void HighscorePopup::SetupCelebrationScreen() {
    _currentReward = CelebrationRewardManager::highestScoreReward;
    if (_currentReward == nullptr) {
        // With nothing pending the popup asks to be closed and returns early, so the handler is
        // not initialised and celebrationHasStarted keeps its value.
        if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopup("");
        return;
    }
    if (highScoreHandler != nullptr) highScoreHandler->Init();
    // Taken once: the next game over queues the popup only for a new best of its own.
    CelebrationRewardManager::highestScoreReward = nullptr;
    celebrationHasStarted = true;
}

void HighscorePopup::Hide() {
    celebrationHasStarted = false;
    // The static slot was emptied during setup, so this releases the popup's own hold on the
    // reward.
    _currentReward = nullptr;
    UIBaseScreen::Hide();
}
